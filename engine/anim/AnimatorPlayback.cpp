/*
 * Runs one controller's state machine. The setters write into a float array that runs parallel to
 * the controller's parameters; Update tests the transitions, moves the state's time on and tests
 * them again. A state change goes through Enter and takes effect at once, with no blending between
 * poses. SamplePose and clipTime then read the current state's clip at the time reached, so they
 * belong after Update in a frame.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// currentStateName returns a reference, so the answer for "no state" needs storage that outlives
// the call.
const std::string kNoState;
}  // namespace

// With a null controller Reset does nothing and state_ stays -1, which the other methods check
// before they index into the controller.
AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Reset();
}

// Values are stored in the order of the controller's parameters, so one index serves both arrays.
void AnimatorPlayback::Reset() {
    if (!controller_) return;
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    Enter(controller_->entryState);
}

// Leaves the parameters alone. Entering the state that is already running restarts it too, with
// the events at 0 due again.
void AnimatorPlayback::Enter(int state) {
    state_ = state;
    time_ = 0;
    fresh_ = true;
}

// A parameter of another type counts as missing, so SetFloat on a bool changes nothing and returns
// false.
int AnimatorPlayback::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return -1;
    int i = controller_->FindParameter(name);
    if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != type) return -1;
    return i;
}

bool AnimatorPlayback::SetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)] = 1;
    return true;
}

bool AnimatorPlayback::ResetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorParameterType::Trigger);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)] = 0;
    return true;
}

bool AnimatorPlayback::SetBool(std::string_view name, bool value) {
    int i = ParameterIndex(name, AnimatorParameterType::Bool);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
    return true;
}

bool AnimatorPlayback::SetFloat(std::string_view name, float value) {
    int i = ParameterIndex(name, AnimatorParameterType::Float);
    if (i < 0) return false;
    values_[static_cast<size_t>(i)] = value;
    return true;
}

bool AnimatorPlayback::SetInteger(std::string_view name, int value) {
    int i = ParameterIndex(name, AnimatorParameterType::Int);
    if (i < 0) return false;
    // Whole numbers share the float array; they are exact up to 16,777,216 either way from zero.
    values_[static_cast<size_t>(i)] = static_cast<float>(value);
    return true;
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

float AnimatorPlayback::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

int AnimatorPlayback::GetInteger(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}

// Triggers that are set stay set, so the next Update may leave this state again straight away.
bool AnimatorPlayback::Play(std::string_view stateName) {
    if (!controller_) return false;
    int s = controller_->FindState(stateName);
    if (s < 0) return false;
    Enter(s);
    return true;
}

const std::string& AnimatorPlayback::currentStateName() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states[static_cast<size_t>(state_)].name;
}

float AnimatorPlayback::normalizedTime() const {
    const AnimationClip* clip = controller_ ? controller_->ClipOf(state_) : nullptr;
    // A state without a running length reports 0 until time first passes and 1 from then on, so an
    // exit time of 1 lets it go after its first step.
    if (!clip || clip->length <= 0) return fresh_ ? 0.0f : 1.0f;
    // Not wrapped for loops: 2.5 seconds into a clip of 1 second gives 2.5, so an exit time of 2
    // means two full rounds.
    return static_cast<float>(time_ / clip->length);
}

// The condition's parameter index must be valid for values_; it is not checked here.
bool AnimatorPlayback::Holds(const AnimatorCondition& c) const {
    const float v = values_[static_cast<size_t>(c.parameter)];
    switch (c.mode) {
        case ConditionMode::If: return v != 0;
        case ConditionMode::IfNot: return v == 0;
        case ConditionMode::Greater: return v > c.threshold;
        case ConditionMode::Less: return v < c.threshold;
        // The threshold is a float in content and is rounded to the nearest whole number first, so
        // 2.9999 compares as 3.
        case ConditionMode::Equals: return static_cast<int>(v) == static_cast<int>(std::lround(c.threshold));
        case ConditionMode::NotEqual: return static_cast<int>(v) != static_cast<int>(std::lround(c.threshold));
    }
    return false;
}

// Any-state transitions first, then the current state's, in content order; the
// first that holds is taken and the triggers it tested are used up.
bool AnimatorPlayback::TryTransitions() {
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            if (any != (pass == 0)) continue;
            if (!any && t.from != state_) continue;
            // Without this, an any-state transition whose bool stays set would restart its target
            // on every update.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            // Exit times wait until some time has passed in the state, even an exit time of 0.
            // With a clip of 2 seconds, an exit time of 0.5 is met from 1 second on.
            if (t.hasExitTime && (fresh_ || normalizedTime() < t.exitTime)) continue;
            bool ok = true;
            // No conditions leaves ok true: such a transition depends on its exit time alone.
            for (const AnimatorCondition& c : t.conditions) ok = ok && Holds(c);
            if (!ok) continue;
            // Triggers are cleared only for the transition taken; one tested by a transition that
            // failed stays set for a later update.
            for (const AnimatorCondition& c : t.conditions) {
                if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                    values_[static_cast<size_t>(c.parameter)] = 0;
            }
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void AnimatorPlayback::Update(float dt, std::vector<const AnimationEvent*>& fired) {
    if (!controller_ || state_ < 0) return;
    // Parameters set since the last update act before time moves on, so a
    // trigger starts its state this frame.
    TryTransitions();
    // Looked up after the first transition test, because that may have changed state_ and the step
    // needs the new state's speed.
    const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
    // A negative speed is held at 0, so time never runs backwards.
    const double step = std::max(0.0, static_cast<double>(dt) * st.speed);
    const double from = time_;
    // Keeps growing over loops; LocalTime turns it into the clip's own time when sampling.
    time_ += step;
    const AnimationClip* clip = controller_->ClipOf(state_);
    if (step > 0) {
        // Standing still (time scale 0) passes nothing, not even the events at 0.
        if (clip) clip->CollectEvents(from, time_, fresh_, st.loop, fired);
        fresh_ = false;
    }
    // Exit times reached in this step leave the state now rather than a frame late.
    TryTransitions();
}

float AnimatorPlayback::clipTime() const {
    const AnimationClip* clip = controller_ ? controller_->ClipOf(state_) : nullptr;
    if (!clip) return 0;
    return clip->LocalTime(time_, controller_->states[static_cast<size_t>(state_)].loop);
}

// Calls apply once per track, in the clip's order. A state without a clip makes no calls, which is
// how it holds the pose.
void AnimatorPlayback::SamplePose(const std::function<void(const AnimationTrack&, Vector3)>& apply) const {
    const AnimationClip* clip = controller_ ? controller_->ClipOf(state_) : nullptr;
    if (!clip) return;
    const bool loop = controller_->states[static_cast<size_t>(state_)].loop;
    const float t = clip->LocalTime(time_, loop);
    for (const AnimationTrack& track : clip->tracks) apply(track, track.Sample(t));
}

}  // namespace eng
