/*
 * Passes one registry to the registration function of each enemy component, so that a single call
 * to RegisterEnemiesTypes covers them. The functions are declared here by hand and defined in the
 * components' own sources, which keeps the component headers out of this one. Adding a component
 * takes two edits here, a declaration and a call.
 */
#include "game/enemies/EnemiesRegistration.h"

namespace game {

// Defined beside each component, in the source that implements it.
void RegisterEnemyController(eng::Registry& r);
// A declaration that does not match its definition still compiles; the mismatch shows only when
// the program is linked, as an unresolved function.
void RegisterSensor(eng::Registry& r);
void RegisterBoxCheckSetActiveWobWob(eng::Registry& r);
void RegisterBoxMoveEnemy(eng::Registry& r);
void RegisterChangeTargetEnemy(eng::Registry& r);
void RegisterBoxActiveKangaroo(eng::Registry& r);
void RegisterBoxCollierPlayerKangaroo(eng::Registry& r);
void RegisterBoxDieKangaroo(eng::Registry& r);
void RegisterBoxEndKangaroo(eng::Registry& r);
void RegisterKangarooIntro(eng::Registry& r);
void RegisterKangarooMovement(eng::Registry& r);
void RegisterSetKangaroo(eng::Registry& r);
void RegisterBoxEndGameMap2(eng::Registry& r);
void RegisterBoxEndGameMap3(eng::Registry& r);
void RegisterKangarooMap2Movement(eng::Registry& r);
void RegisterSetKangarooMap2(eng::Registry& r);
void RegisterBoxColliderKangarooAttackDoor(eng::Registry& r);
void RegisterBoxCollierPlayerKangarooMap2(eng::Registry& r);
void RegisterSquareColliderKangaroo(eng::Registry& r);
void RegisterBoxColliderJester(eng::Registry& r);
void RegisterJesterChaiseMovement(eng::Registry& r);
void RegisterJesterLookMovement(eng::Registry& r);
void RegisterFlowerUpDown(eng::Registry& r);
void RegisterBoxColliderJesterMap3(eng::Registry& r);
void RegisterSetJesterComplex(eng::Registry& r);

// Leaving out a call here raises no error at build time, because an unused declaration is legal.
// The component would simply not be registered through this function.
void RegisterEnemiesTypes(eng::Registry& r) {
    // Besides its component, this call registers the MonsterName and MonsterType enums and the
    // PointMove record that the component's fields use.
    RegisterEnemyController(r);
    RegisterSensor(r);
    RegisterBoxCheckSetActiveWobWob(r);
    RegisterBoxMoveEnemy(r);
    RegisterChangeTargetEnemy(r);
    RegisterBoxActiveKangaroo(r);
    RegisterBoxCollierPlayerKangaroo(r);
    RegisterBoxDieKangaroo(r);
    RegisterBoxEndKangaroo(r);
    RegisterKangarooIntro(r);
    RegisterKangarooMovement(r);
    RegisterSetKangaroo(r);
    RegisterBoxEndGameMap2(r);
    RegisterBoxEndGameMap3(r);
    RegisterKangarooMap2Movement(r);
    RegisterSetKangarooMap2(r);
    RegisterBoxColliderKangarooAttackDoor(r);
    RegisterBoxCollierPlayerKangarooMap2(r);
    RegisterSquareColliderKangaroo(r);
    RegisterBoxColliderJester(r);
    RegisterJesterChaiseMovement(r);
    RegisterJesterLookMovement(r);
    RegisterFlowerUpDown(r);
    RegisterBoxColliderJesterMap3(r);
    RegisterSetJesterComplex(r);
}

}  // namespace game
