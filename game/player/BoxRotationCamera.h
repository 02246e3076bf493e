#pragma once
// A camera cut-in zone: the player walking in cuts the view to a fixed camera
// for a few seconds (a stick to find, a jester, a key card and its guard) and
// gets it back; or shows the player's own death by a spike attack, which ends
// on the lose screen.
#include <cstdint>
#include <vector>
#include "engine/core/EnumList.h"

#include "game/common/Engine.h"

namespace eng {
class BoxCollider;
}  // namespace eng

namespace game {

class JesterChaiseMovement;

// clang-format off
#define GAME_ROTATION_CAM_VALUES(X) \
    X(NONE)                         \
    X(CamEndOngTruot1Map1)          \
    X(CamLookStickMap1)             \
    X(CamLockJesterMap2)            \
    X(CamLockJester2Map2)           \
    X(CamLockJesterComplexMap3)     \
    X(CamLockKeyCardJesterChaise)
// clang-format on
enum class RotationCam : int32_t { GAME_ROTATION_CAM_VALUES(ENG_ENUM_VALUE) };

class BoxRotationCamera : public Component {
public:
    Ref<GameObject> cam;           // the cut-in's virtual camera; may be absent
    Ref<BoxCollider> boxCollider;  // switched off by a returning cut-in so it plays once
    RotationCam rotationCam = RotationCam::NONE;
    Ref<GameObject> objActive;                // hidden by kind 4
    std::vector<Ref<GameObject>> activeTrue;  // shown by kind 5
    Ref<JesterChaiseMovement> jesterChaise;   // held still while kind 6 shows it
    std::vector<Ref<GameObject>> blood;       // shown during the spike death
    float time = 3.0f;

    void OnTriggerEnter(Collider& other) override;
    void ChangeCam();

private:
    Sequence IeReturningCut();
    Sequence IeDeathCut();
    Sequence IeJesterHold();
    void SetBlend(float seconds);
};

}  // namespace game
