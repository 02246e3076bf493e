#pragma once
// One button of the lock-circle overlay: held, it turns the lock left or
// right; the confirm button checks the lock and leaves the overlay.
#include <cstdint>
#include "engine/core/EnumList.h"

#include "engine/ui/EventData.h"
#include "game/common/Engine.h"

namespace game {

class HudControls;
class LockCircle;

#define GAME_INPUT_LOCK_CIRCLE_VALUES(X) X(NONE) X(ROTLEFT) X(ROTRIGHT) X(OUT)
enum class InputLockCircle : int32_t { GAME_INPUT_LOCK_CIRCLE_VALUES(ENG_ENUM_VALUE) };

class MoveRightLeftHandler : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IUpdateSelectedHandler {
public:
    Ref<GameObject> cam;
    Ref<LockCircle> m_lockCircle;
    InputLockCircle inputLockCircle = InputLockCircle::NONE;
    float m_speedRot = 0.0f;  // degrees per second
    bool isPressed = false;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;

    void RotLockCircleLeft();
    void RotLockCircleRight();
    void LockCircleOut();
    void RotCircle(float speed);
};

// The HUD's lock-circle overlay: open hands every button the lock and the
// camera; close switches the cameras off and takes the view from the player
// (the caller gives it back right after).
void ActiveLockCircle(HudControls& hud, LockCircle* lockCircle, GameObject* cam, bool stage);

}  // namespace game
