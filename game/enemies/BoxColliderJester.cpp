/*
 * Turns the player's touch into a lost run: the trigger starts a coroutine that opens the catch,
 * plays the attack, waits and closes the catch on the same camera. OnEnable switches the sphere
 * collider on, so an activation starts with the zone armed.
 */
#include "game/enemies/BoxColliderJester.h"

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
constexpr float kCatchTime = 3.0f;
}  // namespace

void BoxColliderJester::OnEnable() {
    // A revive switches the map back on, which arms the zone again.
    if (auto* sphere = gameObject()->GetComponent<SphereCollider>()) sphere->SetEnabled(true);
}

void BoxColliderJester::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    StartCoroutine(IeCatchPlayer());
}

Sequence BoxColliderJester::IeCatchPlayer() {
    kangaroo::CatchOpening(gameObject(), cam.get());
    kangaroo::PlayAttack(anim.get());
    // Gives the attack three seconds on screen before the ending runs.
    co_await WaitSeconds{kCatchTime};
    kangaroo::CatchEnding(cam.get());
}

// The coroutine does not call this; it is registered by name so the animation can time the sound.
void BoxColliderJester::AudioAttack1Jester() { kangaroo::PlaySound("AttackJester"); }

void RegisterBoxColliderJester(Registry& r) {
    r.Component<BoxColliderJester>("BoxColliderJester")
        .Field("cam", &BoxColliderJester::cam)
        .Field("anim", &BoxColliderJester::anim)
        .Method("AudioAttack1Jester", &BoxColliderJester::AudioAttack1Jester);
}

}  // namespace game
