#pragma once
// What UI event handlers receive, and the handler interfaces a component
// implements to receive them (next to its Component base).
#include "engine/math/Math.h"

namespace eng {

class Camera;
class EventSystem;
class GameObject;

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
};

struct PointerEventData : BaseEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the pointer went down
    // The camera that renders the pressed element: null for screen-space
    // overlay canvases, whose world positions are already screen pixels.
    const Camera* pressEventCamera = nullptr;
    GameObject* pointerEnter = nullptr;  // the graphic hit this frame
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;   // the object that takes drags
    bool dragging = false;
    bool eligibleForClick = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};

// Screen position of a world point of a UI element as seen through `camera`.
// Only screen-space canvases take pointers, so the press camera is always null
// and a UI element's world position already is its screen position.
inline Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    (void)camera;
    return {world.x, world.y};
}

}  // namespace eng
