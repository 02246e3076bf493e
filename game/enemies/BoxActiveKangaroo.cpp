/*
 * Handles the player's entry in one of two ways, chosen by checkActive: switch on another object
 * and go off, or start the release coroutine. The release raises vtSpawnAgain, places the
 * kangaroo, shows it on camera and only then sets canMove, the flag that makes BoxDieKangaroo
 * ignore the player.
 */
#include "game/enemies/BoxActiveKangaroo.h"

#include "engine/physics/BoxCollider.h"
#include "game/enemies/KangarooMovement.h"
#include "game/enemies/KangarooSupport.h"
#include "game/flow/GameController.h"

namespace game {

namespace {
constexpr float kCutInTime = 3.0f;
constexpr float kBlendBackWait = 0.5f;
}  // namespace

void BoxActiveKangaroo::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (checkActive) {
        if (activeBoxKangaroo) activeBoxKangaroo->SetActive(true);
        gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(IeReleaseKangaroo());
}

Sequence BoxActiveKangaroo::IeReleaseKangaroo() {
    if (GameController::ins) GameController::ins->vtSpawnAgain += 1;
    // Only the collider goes off, so the object stays active for the coroutine and a second entry
    // cannot raise vtSpawnAgain again.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (kangarooMovement && posKangaroo) {
        Transform* k = kangarooMovement->transform();
        k->SetPosition(posKangaroo->position());
        k->SetRotation(Quaternion::Euler(0, 180, 0));
    }
    kangaroo::CutInOn(cam.get());
    co_await WaitSeconds{kCutInTime};
    kangaroo::CutInOff(cam.get());
    if (kangarooMovement) kangarooMovement->canMove = true;
    // Leaves the view half a second to blend back before the blend time is cleared.
    co_await WaitSeconds{kBlendBackWait};
    kangaroo::SetBlendTime(0);
}

void RegisterBoxActiveKangaroo(Registry& r) {
    r.Component<BoxActiveKangaroo>("BoxActiveKangaroo")
        .Field("posKangaroo", &BoxActiveKangaroo::posKangaroo)
        .Field("kangarooMovement", &BoxActiveKangaroo::kangarooMovement)
        .Field("activeBoxKangaroo", &BoxActiveKangaroo::activeBoxKangaroo)
        .Field("cam", &BoxActiveKangaroo::cam)
        .Field("checkActive", &BoxActiveKangaroo::checkActive);
}

}  // namespace game
