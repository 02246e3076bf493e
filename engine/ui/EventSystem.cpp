/*
 * Carries each touch through press, move and release, with one PointerState per finger id kept
 * from Began until Ended. Press picks the targets once by climbing from the graphic that was hit;
 * Move and Release reuse them wherever the finger goes. Between frames the targets live in Refs,
 * and the raw pointers in the event data are refreshed from these before handlers see them,
 * because a handler may destroy any object. Process must run once per frame with that frame's
 * input.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Registry.h"
#include "engine/input/InputState.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace eng {

EventSystem* EventSystem::current() {
    World* w = World::Current();
    UiSystem* ui = w ? w->FindSystem<UiSystem>() : nullptr;
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) { selected_ = Ref<GameObject>(go); }

void EventSystem::OnEnable() { world().System<UiSystem>().AddEventSystem(this); }

void EventSystem::OnDisable() {
    if (UiSystem* ui = world().FindSystem<UiSystem>()) ui->RemoveEventSystem(this);
    // A re-enabled system starts from fresh presses. Forgotten at the next
    // frame, not here: a handler running inside Process may be what disabled us.
    forgetPointers_ = true;
}

GameObject* EventSystem::RaycastObject(Vector2 screenPoint) const {
    Graphic* g = world().System<UiSystem>().Raycast(screenPoint);
    return g ? g->gameObject() : nullptr;
}

void EventSystem::Process(const InputState& input) {
    // Press, Move and Release hold references into pointers_ while handlers run, so the map may
    // only be cleared here, before any touch is handled.
    if (forgetPointers_) {
        pointers_.clear();
        forgetPointers_ = false;
    }
    // An inactive selection is skipped here but not cleared, so it gets updates again once its
    // object is active.
    if (GameObject* sel = selected_.get(); sel && sel->activeInHierarchy()) {
        BaseEventData data{this};
        Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    // Handlers may change the frame's touches no more than they change the
    // input state, but they can stop this system; copy to stay safe.
    std::vector<Touch> touches = input.touches();
    for (const Touch& t : touches) {
        if (!isActiveAndEnabled()) return;
        if (t.phase == TouchPhase::Began) {
            Press(t);
            continue;
        }
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) continue;  // went down before this system was listening
        Move(it->second, t);
        // Move may have called a handler that disabled this system; the release must then not be
        // delivered.
        if (!isActiveAndEnabled()) return;
        if (t.phase == TouchPhase::Ended) {
            Release(it->second, t);
            pointers_.erase(t.fingerId);
        }
    }
}

void EventSystem::Press(const Touch& t) {
    PointerState& ps = pointers_[t.fingerId];
    // The id may still have an entry, so it is wiped to keep an earlier press's targets and drag
    // flag out of this one.
    ps = PointerState{};
    PointerEventData& d = ps.data;
    d.eventSystem = this;
    d.pointerId = t.fingerId;
    d.position = d.pressPosition = t.position;
    d.eligibleForClick = true;
    GameObject* hit = RaycastObject(t.position);
    d.pointerEnter = hit;
    ps.enter = Ref<GameObject>(hit);

    // Pressing anything but the selected element (or nothing) clears the selection.
    if (FindHandlerUp<Selectable>(hit) != selected_.get()) SetSelectedGameObject(nullptr);

    // The hit is often a child, such as a label on a button, so the search climbs to the object
    // that really handles the press.
    GameObject* press = FindHandlerUp<IPointerDownHandler>(hit);
    if (press) {
        d.pointerPress = press;
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    } else {
        // A click handler found this way is only remembered for Release; it gets no down event.
        press = FindHandlerUp<IPointerClickHandler>(hit);
    }
    ps.press = Ref<GameObject>(press);
    // Searched separately from the press, so a button inside a draggable area can take the press
    // while the area takes the drag.
    ps.drag = Ref<GameObject>(FindHandlerUp<IDragHandler>(hit));
    d.pointerPress = press;
    d.pointerDrag = ps.drag.get();
}

void EventSystem::Move(PointerState& ps, const Touch& t) {
    PointerEventData& d = ps.data;
    d.position = t.position;
    d.delta = t.deltaPosition;
    d.pointerEnter = ps.enter.get();
    d.pointerPress = ps.press.get();
    d.pointerDrag = ps.drag.get();
    if (t.deltaPosition == Vector2{} || !ps.drag) return;
    // Measured straight from the press point, not summed along the path: with a threshold of 10, a
    // finger now 6 right and 8 up is exactly 10 away and starts the drag. Once set, dragging holds
    // even if the finger comes back.
    if (!d.dragging && Vector2::Distance(t.position, d.pressPosition) >= float(pixelDragThreshold)) {
        d.dragging = true;
        // A drag taken by another object ends the press: no click will follow.
        if (ps.press && ps.press != ps.drag) {
            // The up event has to go out now: with ps.press reset, Release returns early and would
            // never send it.
            Execute<IPointerUpHandler>(ps.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            ps.press.reset();
            d.pointerPress = nullptr;
        }
    }
    if (d.dragging) Execute<IDragHandler>(ps.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& ps, const Touch& t) {
    PointerEventData& d = ps.data;
    d.position = t.position;
    GameObject* hit = RaycastObject(t.position);
    d.pointerEnter = hit;
    ps.enter = Ref<GameObject>(hit);
    GameObject* press = ps.press.get();
    d.pointerPress = press;
    if (!press) return;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Read after OnPointerUp, so an up handler can still cancel the click by clearing
    // eligibleForClick.
    if (d.eligibleForClick && FindHandlerUp<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    d.dragging = false;
}

void RegisterEventSystem(Registry& r) {
    r.Component<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace eng
