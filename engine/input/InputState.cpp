/*
 * Turns a queue of raw key and pointer events into the state game code reads during one frame.
 * Push only queues; BeginFrame clears the last frame's edges, applies what it can, keeps the rest
 * queued, then works out touch movement and ramps the axes. ApplyKey and ApplyPointer return false
 * when an event would put a second, opposite edge into the same frame, and that is what makes it
 * wait. Key names are stored in canonical form, so lookups convert theirs too.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/input/KeyNames.h"

namespace eng {

// RampAxis looks these names up in held_ directly, so they must be spelled as CanonicalKeyName
// returns them: "up", not "uparrow".
InputState::InputState() {
    horizontal_.positive = {"d", "right"};
    horizontal_.negative = {"a", "left"};
    vertical_.positive = {"w", "up"};
    vertical_.negative = {"s", "down"};
}

void InputState::Push(const InputEvent& event) { queue_.push_back(event); }

void InputState::Push(const std::vector<InputEvent>& events) {
    queue_.insert(queue_.end(), events.begin(), events.end());
}

// Held keys vanish without an up edge, so GetKeyUp does not report them. The ramp settings stay.
void InputState::Reset() {
    queue_.clear();
    held_.clear();
    ClearEdges();
    touches_.clear();
    horizontal_.value = horizontal_.raw = 0;
    vertical_.value = vertical_.raw = 0;
}

void InputState::ClearEdges() {
    down_.clear();
    up_.clear();
    primaryDown_ = false;
    // An ended touch has been visible for one frame and goes now. The others start as Stationary
    // and become Moved only if this frame's events shift them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void InputState::BeginFrame(float unscaledDt) {
    ClearEdges();
    // Positions before this frame's events, matched to touches_ by index. This works because
    // ApplyPointer only appends and does not erase or reorder.
    std::vector<Vector2> before;
    before.reserve(touches_.size());
    for (const Touch& t : touches_) before.push_back(t.position);

    // Once an event of a key or pointer waits, later events of that same key
    // or pointer wait behind it, so their order is kept.
    std::vector<InputEvent> waiting;
    std::unordered_set<std::string> blockedKeys;
    std::unordered_set<int> blockedPointers;
    // With down, up, down of one key queued at once, the first down applies, the up is refused
    // because down_ holds the key, and the last down is blocked behind it. The next frame applies
    // the up and the one after that the second down.
    for (InputEvent& e : queue_) {
        if (e.isPointer()) {
            if (blockedPointers.contains(e.pointerId) || !ApplyPointer(e)) {
                blockedPointers.insert(e.pointerId);
                waiting.push_back(std::move(e));
            }
        } else {
            // Blocking uses the canonical name, so "enter" and "return" count as one key.
            std::string key = CanonicalKeyName(e.key);
            if (blockedKeys.contains(key) || !ApplyKey(e)) {
                blockedKeys.insert(key);
                waiting.push_back(std::move(e));
            }
        }
    }
    queue_ = std::move(waiting);

    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        // A touch that began this frame has no earlier position, so its delta stays zero.
        if (t.phase == TouchPhase::Began || i >= before.size()) continue;
        t.deltaPosition = t.position - before[i];
        // An ended touch gets its last delta but keeps the phase Ended.
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vector2{}) t.phase = TouchPhase::Moved;
    }

    // Ramped after the events, so a key pressed this frame already moves its axis.
    RampAxis(horizontal_, unscaledDt);
    RampAxis(vertical_, unscaledDt);
}

bool InputState::ApplyKey(const InputEvent& event) {
    std::string key = CanonicalKeyName(event.key);
    if (event.type == InputEvent::Type::KeyDown) {
        if (up_.contains(key)) return false;
        if (held_.insert(key).second) down_.insert(key);  // auto-repeat is not a new press
        return true;
    }
    if (down_.contains(key)) return false;
    // Releasing a key that is not held makes no edge, yet the event counts as applied and leaves
    // the queue.
    if (held_.erase(key) > 0) up_.insert(key);
    return true;
}

bool InputState::ApplyPointer(const InputEvent& event) {
    Touch* touch = FindTouchMutable(event.pointerId);
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            // The id's old entry is still listed as Ended. Waiting until ClearEdges drops it keeps
            // one entry per finger.
            if (touch && touch->phase == TouchPhase::Ended) return false;
            if (touch) {  // a second down without an up: treat as a move
                touch->position = event.position;
                break;
            }
            touches_.push_back({event.pointerId, event.position, {}, TouchPhase::Began});
            primaryDown_ = true;
            break;
        case InputEvent::Type::PointerUp:
            // Ending the touch now would overwrite Began before the game saw it. By the next frame
            // the phase is Stationary and the up goes through.
            if (touch && touch->phase == TouchPhase::Began) return false;
            if (touch) {
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            }
            break;
        case InputEvent::Type::PointerMove:
            if (touch && touch->phase == TouchPhase::Ended) return false;
            if (touch) touch->position = event.position;
            break;
        default: break;
    }
    // Refused events have returned above, so the position changes only when an event takes effect.
    // Moves without a touch arrive here too, which tracks a mouse with no button down.
    if (event.pointerId == 0) mousePosition_ = event.position;
    return true;
}

void InputState::RampAxis(Axis& axis, float dt) const {
    auto anyHeld = [this](const std::vector<std::string>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](const std::string& k) { return held_.contains(k); });
    };
    // Opposite keys held together cancel to 0, and the axis then falls back at the gravity rate.
    float target = (anyHeld(axis.positive) ? 1.0f : 0.0f) - (anyHeld(axis.negative) ? 1.0f : 0.0f);
    axis.raw = target;
    if (target != 0) {
        // The product is negative only when value and target point opposite ways. From -0.6 with
        // target 1, sensitivity 3 and dt 0.1, the value snaps to 0 and then reaches 0.3.
        if (ramp_.snap && axis.value * target < 0) axis.value = 0;
        axis.value = Mathf::MoveTowards(axis.value, target, ramp_.sensitivity * dt);
    } else {
        axis.value = Mathf::MoveTowards(axis.value, 0.0f, ramp_.gravity * dt);
    }
}

const InputState::Axis* InputState::FindAxis(std::string_view name) const {
    if (name == "Horizontal") return &horizontal_;
    if (name == "Vertical") return &vertical_;
    return nullptr;
}

float InputState::GetAxis(std::string_view name) const {
    const Axis* a = FindAxis(name);
    return a ? a->value : 0.0f;
}

float InputState::GetAxisRaw(std::string_view name) const {
    const Axis* a = FindAxis(name);
    return a ? a->raw : 0.0f;
}

bool InputState::GetKey(std::string_view name) const { return held_.contains(CanonicalKeyName(name)); }
bool InputState::GetKeyDown(std::string_view name) const { return down_.contains(CanonicalKeyName(name)); }
bool InputState::GetKeyUp(std::string_view name) const { return up_.contains(CanonicalKeyName(name)); }

// The pointer leads into touches_, so do not keep it past the next BeginFrame.
const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* InputState::FindTouchMutable(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace eng
