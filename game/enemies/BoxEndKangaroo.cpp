/*
 * Closes the chase, started either by the player entering the zone or by a call to EndKangaroo;
 * both run IeEndKangaroo. The sequence puts the kangaroo in its final place and stills it, shows
 * it through the cut-in camera for two seconds, and destroys its object a second after the camera
 * goes back.
 */
#include "game/enemies/BoxEndKangaroo.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/KangarooMovement.h"
#include "game/enemies/KangarooSupport.h"
#include "game/flow/GameController.h"

namespace game {

namespace {
constexpr float kCutInTime = 2.0f;
constexpr float kBlendBackWait = 0.5f;
constexpr float kRemoveWait = 0.5f;
}  // namespace

void BoxEndKangaroo::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    StartCoroutine(IeEndKangaroo());
}

void BoxEndKangaroo::EndKangaroo() { StartCoroutine(IeEndKangaroo()); }

Sequence BoxEndKangaroo::IeEndKangaroo() {
    // Raised by one for each run, before the first wait, so the new value already holds during the
    // cut-in.
    if (GameController::ins) GameController::ins->vtSpawnAgain += 1;
    KangarooMovement* k = kangarooMovement.get();
    if (k) {
        if (posEndKangaroo) k->transform()->SetPosition(posEndKangaroo->position());
        if (k->body) k->body->SetRotation(Quaternion::identity());
        if (k->anim) k->anim->SetBool("Run", false);
        // With the component off, its per-frame code no longer runs over the position and pose set
        // above.
        k->SetEnabled(false);
        // Its last destination would walk it out of the cage while the cut-in shows it there.
        if (k->aIKangaroo) k->aIKangaroo->ResetPath();
    }
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    kangaroo::StopSound("Step");
    kangaroo::CutInOn(cam.get());
    co_await WaitSeconds{kCutInTime};
    kangaroo::CutInOff(cam.get());
    co_await WaitSeconds{kBlendBackWait};
    // Set only after the half-second wait, which leaves the blend back to the player's view time
    // to play.
    kangaroo::SetBlendTime(0);
    co_await WaitSeconds{kRemoveWait};
    // The reference is read afresh instead of reusing k, because the object may have been
    // destroyed during the three seconds of waiting.
    if (kangarooMovement) world().Destroy(kangarooMovement->gameObject());
}

void RegisterBoxEndKangaroo(Registry& r) {
    r.Component<BoxEndKangaroo>("BoxEndKangaroo")
        .Field("kangarooMovement", &BoxEndKangaroo::kangarooMovement)
        .Field("cam", &BoxEndKangaroo::cam)
        .Field("posEndKangaroo", &BoxEndKangaroo::posEndKangaroo)
        .Method("EndKangaroo", &BoxEndKangaroo::EndKangaroo);
}

}  // namespace game
