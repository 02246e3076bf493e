/*
 * Handles both ends of the toy hunt. A pick-up raises the count kept on the map and hides the toy,
 * while a shot takes the first waiting toy from objAttack, frees its body and throws it from
 * posAttack.
 */
#include "game/items/ReleaseAttackKangarooMap2.h"

#include "engine/physics/Rigidbody.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"

namespace game {

namespace {

// Prefers the game controller's map and falls back to the static instance; the result can still be
// null.
MapController* CurrentMap() {
    GameController* gc = GameController::ins;
    return gc && gc->mapController ? gc->mapController.get() : MapController::ins;
}

// The first toy still waiting on the launcher: held kinematic and shown.
Rigidbody* NextToy(const std::vector<Ref<GameObject>>& toys) {
    for (const Ref<GameObject>& toy : toys) {
        if (!toy || !toy->activeSelf()) continue;
        // The kinematic flag doubles as the "not fired yet" mark: Fire clears it, so the next
        // search passes over that toy.
        auto* body = toy->GetComponent<Rigidbody>();
        if (body && body->isKinematic) return body;
    }
    return nullptr;
}

}  // namespace

void ReleaseAttackKangarooMap2::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void ReleaseAttackKangarooMap2::PickAttackKangarooMap2() {
    PlaySound("PickKey");
    if (MapController* map = CurrentMap()) {
        // The old count is tested, so only the pick-up that moves it from 0 to 1 offers the
        // reward.
        if (map->numToyMap2++ == 0) CanShowPopupRewards(nameReward);
    }
    SetActiveAll(setActiveConditionTrue, true);
    gameObject()->SetActive(false);
}

void ReleaseAttackKangarooMap2::ReleaseAtKangarooMap2() { Fire(); }

void ReleaseAttackKangarooMap2::Fire() {
    // Counts shots asked for, even when no toy is left to throw.
    if (countAttack++ == 0) CanShowPopupRewards(nameReward);
    Rigidbody* body = NextToy(objAttack);
    if (!body || !posAttack) return;
    PlaySound("PickKey");
    // Must come before AddForce, since a kinematic body ignores forces.
    body->isKinematic = false;
    body->transform()->SetPosition(posAttack->position());
    body->AddForce(posAttack->forward() * force, ForceMode::Impulse);
    body->transform()->SetParent(parentRoom.get());
}

void RegisterReleaseAttackKangarooMap2(Registry& r) {
    r.Component<ReleaseAttackKangarooMap2>("ReleaseAttackKangarooMap2")
        .Base<Items>()
        .Field("posSpawn", &ReleaseAttackKangarooMap2::posSpawn)
        .Field("posAttack", &ReleaseAttackKangarooMap2::posAttack)
        .Field("parentRoom", &ReleaseAttackKangarooMap2::parentRoom)
        .Field("objAttack", &ReleaseAttackKangarooMap2::objAttack)
        .Field("countAttack", &ReleaseAttackKangarooMap2::countAttack)
        .Field("force", &ReleaseAttackKangarooMap2::force)
        .Method("Fire", &ReleaseAttackKangarooMap2::Fire);
}

}  // namespace game
