/*
 * Catches the player on touch: the coroutine switches the stage's end box off, opens the catch,
 * plays the attack and closes the catch after the wait. OnEnable arms the sphere collider, and
 * OnDisable hides the kangaroo's root.
 */
#include "game/enemies/BoxCollierPlayerKangarooMap2.h"

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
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

void BoxCollierPlayerKangarooMap2::OnEnable() {
    if (auto* sphere = gameObject()->GetComponent<SphereCollider>()) sphere->SetEnabled(true);
}

// Tied to the zone's own state, so the root is hidden on any switch-off, with or without a catch.
void BoxCollierPlayerKangarooMap2::OnDisable() {
    if (parentKangaroo) parentKangaroo->SetActive(false);
}

void BoxCollierPlayerKangarooMap2::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    StartCoroutine(IeCatchPlayer());
}

Sequence BoxCollierPlayerKangarooMap2::IeCatchPlayer() {
    // A caught player must not also finish the stage.
    if (boxEndGameMap2) boxEndGameMap2->SetActive(false);
    // Comes after the end box is off and before any wait, so the ending is already shut when the
    // catch begins.
    kangaroo::CatchOpening(gameObject(), cam.get());
    kangaroo::PlayAttack(anim.get());
    co_await WaitSeconds{kCatchTime};
    kangaroo::CatchEnding(cam.get());
}

void RegisterBoxCollierPlayerKangarooMap2(Registry& r) {
    r.Component<BoxCollierPlayerKangarooMap2>("BoxCollierPlayerKangarooMap2")
        .Field("cam", &BoxCollierPlayerKangarooMap2::cam)
        .Field("anim", &BoxCollierPlayerKangarooMap2::anim)
        .Field("parentKangaroo", &BoxCollierPlayerKangarooMap2::parentKangaroo)
        .Field("boxEndGameMap2", &BoxCollierPlayerKangarooMap2::boxEndGameMap2);
}

}  // namespace game
