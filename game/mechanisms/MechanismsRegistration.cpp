/*
 * Brings the registration functions of the mechanisms components together behind one call, which
 * hands the same registry to each in turn. They are declared here by hand instead of through
 * headers, so a new component needs both a declaration and a call, and a mistyped name shows up
 * only at link time.
 */
#include "game/mechanisms/MechanismsRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterButtonDoor(eng::Registry& r);
void RegisterBoxActiveButton(eng::Registry& r);
void RegisterBoxAnimDoor(eng::Registry& r);
void RegisterBoxCloseDoor(eng::Registry& r);
void RegisterBoxRotAndMoveDoor(eng::Registry& r);
void RegisterChangeLampMove(eng::Registry& r);
void RegisterSetBonCau(eng::Registry& r);
void RegisterSetRotation(eng::Registry& r);
void RegisterWallFall(eng::Registry& r);
void RegisterSlide(eng::Registry& r);
void RegisterDrawer(eng::Registry& r);

void RegisterMechanismsTypes(eng::Registry& r) {
    RegisterButtonDoor(r);
    RegisterBoxActiveButton(r);
    RegisterBoxAnimDoor(r);
    RegisterBoxCloseDoor(r);
    RegisterBoxRotAndMoveDoor(r);
    RegisterChangeLampMove(r);
    RegisterSetBonCau(r);
    RegisterSetRotation(r);
    RegisterWallFall(r);
    RegisterSlide(r);
    RegisterDrawer(r);
}

}  // namespace game
