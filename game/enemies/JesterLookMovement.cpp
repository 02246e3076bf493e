/*
 * Runs one kill as a chain in which each step starts the next: a coroutine waits and launches the
 * leap, the leap's completion turns the jester, the turn's completion strikes, and the strike's
 * completion hands over to boxColliderJester. Nothing polls, so a step that returns early ends the
 * chain there. The sound started before the leap is stopped when the strike lands.
 */
#include "game/enemies/JesterLookMovement.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/BoxColliderJesterMap3.h"
#include "game/enemies/JesterSupport.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {
constexpr float kBeforeLeap = 0.5f;
constexpr float kLeapDelay = 0.5f;
constexpr float kLeapHeight = 8.0f;
constexpr float kLeapTime = 1.2f;
constexpr float kTurnTime = 0.2f;
constexpr float kStrikeTime = 0.15f;
}  // namespace

void JesterLookMovement::JesterKillPlayer() { StartCoroutine(IeJesterKillPlayer()); }

Sequence JesterLookMovement::IeJesterKillPlayer() {
    if (boxJester) boxJester->SetEnabled(false);
    co_await WaitSeconds{kBeforeLeap};
    jester::PlaySound(PreConsts::AUDIO_PrepareKillPlayer);
    if (anim) anim->SetTrigger("Jump");
    const Vector3 landing = posJump ? posJump->position() : transform()->position();
    // The trigger fires at once but the movement waits out its own delay, so the jester lands 0.5
    // + 0.5 + 1.2 = 2.2 s after the coroutine starts. Without posJump it leaps on the spot.
    DOJump(transform(), landing, kLeapHeight, 1, kLeapTime)
        .SetDelay(kLeapDelay)
        .SetEase(Ease::Linear)
        .OnComplete([this] { FacePlayer(); });
}

void JesterLookMovement::FacePlayer() {
    PlayerMovement* player = jester::Player();
    if (!player) return;
    const Vector3 from = transform()->position();
    const Vector3 to = player->transform()->position();
    // Height is dropped so the jester turns without tilting: a player 3 along x, 5 up and 4 along
    // z gives the direction (3, 0, 4).
    const Vector3 dir{to.x - from.x, 0.0f, to.z - from.z};
    // Already standing on the player: keep the facing it landed with.
    const Quaternion face =
        dir.x * dir.x + dir.z * dir.z < 1e-8f ? transform()->rotation() : Quaternion::LookRotation(dir);
    // The tween runs even when the facing is unchanged, because its completion is what starts the
    // strike.
    DORotateQuaternion(transform(), face, kTurnTime).SetEase(Ease::Linear).OnComplete([this] { Strike(); });
}

void JesterLookMovement::Strike() {
    PlayerMovement* player = jester::Player();
    if (!player) return;
    player->RotationCamPlayer(transform());
    // The player's position is read once, as the strike starts; later movement is not followed.
    DOMove(transform(), player->transform()->position(), kStrikeTime).SetEase(Ease::InExpo).OnComplete([this] {
        jester::StopSound(PreConsts::AUDIO_PrepareKillPlayer);
        if (boxColliderJester) boxColliderJester->CheckLoseJester();
    });
}

void RegisterJesterLookMovement(Registry& r) {
    r.Component<JesterLookMovement>("JesterLookMovement")
        .Field("boxColliderJester", &JesterLookMovement::boxColliderJester)
        .Field("anim", &JesterLookMovement::anim)
        .Field("boxJester", &JesterLookMovement::boxJester)
        .Field("posJump", &JesterLookMovement::posJump)
        .Method("JesterKillPlayer", &JesterLookMovement::JesterKillPlayer);
}

}  // namespace game
