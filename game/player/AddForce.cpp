/*
 * Pushes a loose body when something tagged as the player or the drone hits it. Start fetches the
 * body that OnCollisionEnter later pushes. The two flags open separate branches, and the bump
 * sound plays in either one even if there is no body to push.
 */
#include "game/player/AddForce.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {

void PlayBump() {
    if (AudioManager::ins) AudioManager::ins->PlayOther(PreConsts::AUDIO_ColliderItem);
}

}  // namespace

void AddForce::Start() { rb = gameObject()->GetComponent<Rigidbody>(); }

void AddForce::OnCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (player && other->CompareTag(PreConsts::TAG_PLAYER)) {
        PlayBump();
        // VelocityChange ignores mass: the default force of 5 adds 5 units of speed however heavy
        // the body is.
        if (rb) rb->AddForce(Vector3::forward() * force, ForceMode::VelocityChange);
    }
    if (drone && other->CompareTag(PreConsts::TAG_DRONE)) {
        PlayBump();
        GameController* gc = GameController::ins;
        // Away from the player's pawn, not from the drone: the drone pushes for the player.
        if (rb && gc && gc->playerMovement) {
            const Vector3 away = transform()->position() - gc->playerMovement->transform()->position();
            // The offset is not normalized, so distance scales the kick: 3 units from the pawn
            // with force 5 gives an impulse of 15.
            rb->AddForce(away * force, ForceMode::Impulse);
        }
    }
}

void RegisterAddForce(Registry& r) {
    r.Component<AddForce>("AddForce")
        .Field("player", &AddForce::player)
        .Field("drone", &AddForce::drone)
        .Field("rb", &AddForce::rb)
        .Field("force", &AddForce::force);
}

}  // namespace game
