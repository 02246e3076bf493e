/*
 * Gathers the registration of the player components behind one call, RegisterPlayerTypes. The
 * functions are declared here by hand, so this source needs none of the component headers, and a
 * parameter list that differs from the definition shows up only at link time. A new component
 * needs both a declaration and a call: with the declaration alone the build still passes, but the
 * type is not registered from here.
 */
#include "game/player/PlayerRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterPlayerMovement(eng::Registry& r);
void RegisterCameraShake(eng::Registry& r);
void RegisterRotateOnDragSmooth(eng::Registry& r);
void RegisterSelectionManager(eng::Registry& r);
void RegisterSetCamControl(eng::Registry& r);
void RegisterSetCamKangaroo(eng::Registry& r);
void RegisterSpawnAgainPlayer(eng::Registry& r);
void RegisterAddForce(eng::Registry& r);
void RegisterAddParentPlayer(eng::Registry& r);
void RegisterBoxAddParentPlayer(eng::Registry& r);
void RegisterBoxFlyPlayer(eng::Registry& r);
void RegisterBoxSpeedPlayer(eng::Registry& r);
void RegisterDeadZone(eng::Registry& r);
void RegisterBoxRotationCamera(eng::Registry& r);

void RegisterPlayerTypes(eng::Registry& r) {
    RegisterPlayerMovement(r);
    RegisterCameraShake(r);
    RegisterRotateOnDragSmooth(r);
    RegisterSelectionManager(r);
    RegisterSetCamControl(r);
    RegisterSetCamKangaroo(r);
    RegisterSpawnAgainPlayer(r);
    RegisterAddForce(r);
    RegisterAddParentPlayer(r);
    RegisterBoxAddParentPlayer(r);
    RegisterBoxFlyPlayer(r);
    RegisterBoxSpeedPlayer(r);
    RegisterDeadZone(r);
    RegisterBoxRotationCamera(r);
}

}  // namespace game
