/*
 * Catches the player on touch: the trigger starts a coroutine that opens the catch, freezes the
 * moving kangaroo, plays the attack and closes the catch after two seconds. OnEnable arms the
 * sphere collider, and OnDisable hides the kangaroo's root.
 */
#include "game/enemies/BoxCollierPlayerKangaroo.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/KangarooMovement.h"
#include "game/enemies/KangarooSupport.h"
#include "game/flow/GameController.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kCatchTime = 2.0f;
}  // namespace

void BoxCollierPlayerKangaroo::OnEnable() {
    if (auto* sphere = gameObject()->GetComponent<SphereCollider>()) sphere->SetEnabled(true);
}

// Runs whenever the zone goes off, not only after a catch, so switching the zone off for another
// reason hides the kangaroo too.
void BoxCollierPlayerKangaroo::OnDisable() {
    if (parentKangaroo) parentKangaroo->SetActive(false);
}

void BoxCollierPlayerKangaroo::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    StartCoroutine(IeCatchPlayer());
}

void BoxCollierPlayerKangaroo::StopKangaroo() {
    KangarooMovement* k = kangarooMovement.get();
    if (!k) return;
    // The agent goes off before the rotations are cleared, so steering cannot turn the kangaroo
    // away again.
    if (k->aIKangaroo) k->aIKangaroo->SetEnabled(false);
    k->transform()->SetLocalRotation(Quaternion::identity());
    if (k->body) k->body->SetLocalRotation(Quaternion::identity());
    // Stops the movement component's own updates, which could otherwise go on moving the kangaroo
    // during the attack.
    k->SetEnabled(false);
    kangaroo::PlayAttack(k->anim.get());
}

Sequence BoxCollierPlayerKangaroo::IeCatchPlayer() {
    kangaroo::CatchOpening(gameObject(), cam.get());
    StopKangaroo();
    kangaroo::PlayAttack(anim.get());
    co_await WaitSeconds{kCatchTime};
    kangaroo::CatchEnding(cam.get());
}

void RegisterBoxCollierPlayerKangaroo(Registry& r) {
    r.Component<BoxCollierPlayerKangaroo>("BoxCollierPlayerKangaroo")
        .Field("kangarooMovement", &BoxCollierPlayerKangaroo::kangarooMovement)
        .Field("cam", &BoxCollierPlayerKangaroo::cam)
        .Field("anim", &BoxCollierPlayerKangaroo::anim)
        .Field("parentKangaroo", &BoxCollierPlayerKangaroo::parentKangaroo);
}

}  // namespace game
