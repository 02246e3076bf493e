/*
 * Gathers the item registrations behind one call: RegisterItemsTypes hands the same registry to
 * one function per component, in a fixed order. Those functions are declared here by hand, so a
 * name or signature that differs from its definition shows up only when the program is linked.
 */
#include "game/items/ItemsRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterItems(eng::Registry& r);
void RegisterLockCircle(eng::Registry& r);
void RegisterSteeringWheelMap4(eng::Registry& r);
void RegisterBatteries(eng::Registry& r);
void RegisterEgg(eng::Registry& r);
void RegisterFlower(eng::Registry& r);
void RegisterKey(eng::Registry& r);
void RegisterPhone(eng::Registry& r);
void RegisterPencils(eng::Registry& r);
void RegisterShowPaper(eng::Registry& r);
void RegisterTutorialTrain(eng::Registry& r);
void RegisterBoxDisplaySpeech(eng::Registry& r);
void RegisterSetSandbag(eng::Registry& r);
void RegisterSteeringWheel(eng::Registry& r);
void RegisterStickKangaru(eng::Registry& r);
void RegisterBatteriesTrolley(eng::Registry& r);
void RegisterSteeringWheelMap2(eng::Registry& r);
void RegisterReleaseAttackKangarooMap2(eng::Registry& r);
void RegisterMovePathBirds(eng::Registry& r);
void RegisterBlockPuzzle(eng::Registry& r);
void RegisterHammer(eng::Registry& r);
void RegisterTestTube(eng::Registry& r);

// A new component needs both a declaration above and a call here. A declaration without its call
// still builds, and the component is simply left unregistered.
void RegisterItemsTypes(eng::Registry& r) {
    // Goes first, ahead of the kinds that name Items as their base.
    RegisterItems(r);
    RegisterLockCircle(r);
    RegisterSteeringWheelMap4(r);
    RegisterBatteries(r);
    RegisterEgg(r);
    RegisterFlower(r);
    RegisterKey(r);
    RegisterPhone(r);
    RegisterPencils(r);
    RegisterShowPaper(r);
    RegisterTutorialTrain(r);
    RegisterBoxDisplaySpeech(r);
    RegisterSetSandbag(r);
    RegisterSteeringWheel(r);
    RegisterStickKangaru(r);
    RegisterBatteriesTrolley(r);
    RegisterSteeringWheelMap2(r);
    RegisterReleaseAttackKangarooMap2(r);
    RegisterMovePathBirds(r);
    RegisterBlockPuzzle(r);
    RegisterHammer(r);
    RegisterTestTube(r);
}

}  // namespace game
