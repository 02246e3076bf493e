#pragma once
// The wheel image of the steering-wheel overlay: dragging around its centre
// turns it and the 3D wheel being worked.
#include "engine/ui/EventData.h"
#include "game/common/Engine.h"

namespace eng {
class Graphic;
class RectTransform;
}  // namespace eng

namespace game {

class HudControls;
class SteeringWheelMap4;

class SteeringWheelUI : public Component, public IPointerDownHandler, public IDragHandler {
public:
    Ref<SteeringWheelMap4> steeringObj;
    Ref<GameObject> cam;
    float maximumSteeringAngle = 200.0f;
    float wheelReleasedSpeed = 350.0f;
    float m_speedWheel = 0.0f;  // degrees per second of the 3D wheel
    Ref<Graphic> wheel;
    Ref<RectTransform> wheelTR;
    Vector2 centerPoint;
    Ref<GameObject> m_Tutorials;
    float wheelAngle = 0.0f;  // clockwise positive
    float wheelPrevAngle = 0.0f;
    float m_valueRot = 0.0f;
    bool m_checkRot = false;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    void CheckLession(float speed);
};

// The HUD's steering-wheel overlay: open it on a wheel and its puzzle camera,
// or close it when the puzzle is done (the wheel cannot be used again).
void ActiveSteeringWheelUI(HudControls& hud, SteeringWheelMap4* steering, GameObject* cam, bool active);
// The overlay's exit button: as closing, but the wheel stays usable.
void ExitSteeringWheelUI(HudControls& hud);

}  // namespace game
