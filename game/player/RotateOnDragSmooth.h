#pragma once
// Spins its object about the vertical axis while a pointer drags over it.
#include "engine/ui/EventData.h"
#include "game/common/Engine.h"

namespace game {

class RotateOnDragSmooth : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float _rotateSpeed = 5.0f;
    float _rotateAmount = 0.0f;
    Vector3 _lastMousePosition;
    float _rotateVelocity = 0.0f;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
};

}  // namespace game
