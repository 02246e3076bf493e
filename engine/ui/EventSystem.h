#pragma once
// Turns the frame's touches into UI events. Each frame, in this order:
//  1. the selected element gets OnUpdateSelected;
//  2. every touch (the mouse is touch 0; each finger has its own id):
//     - going down: hits the top-most raycast target under it; the first
//       object from there up that handles pointer-down gets it (or, failing
//       that, the first that handles clicks takes the press); the selectable
//       there becomes selected (pressing elsewhere deselects);
//     - moving: once it has moved pixelDragThreshold pixels from where it went
//       down, the first object up from the press that handles drags gets
//       OnDrag on every frame the touch moves;
//     - going up: the pressing object gets OnPointerUp, then OnPointerClick
//       when the touch ends over the same click handler.
// Only active, enabled components receive events.
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace eng {

class GameObject;
class InputState;
struct Touch;

class EventSystem final : public Component {
public:
    int pixelDragThreshold = 10;

    // The world's current event system, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // One frame of events (the UI system calls it in the Input phase).
    void Process(const InputState& input);
    // The object of the top-most raycast target under a screen point.
    GameObject* RaycastObject(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> enter, press, drag;
    };

    void Press(const Touch& t);
    void Move(PointerState& ps, const Touch& t);
    void Release(PointerState& ps, const Touch& t);

    Ref<GameObject> selected_;
    std::unordered_map<int, PointerState> pointers_;
    bool forgetPointers_ = false;
};

}  // namespace eng
