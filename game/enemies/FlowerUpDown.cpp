/*
 * Moves a flower up and down and catches a player who enters its box. After a starting delay,
 * Rise, Sink and Rest hand over to one another as each tween completes: 1.5 seconds up, 1.5 down
 * and 2.5 at rest with the box off, a cycle of 5.5 seconds. The flower's checkDead stops it from
 * catching twice, while playerDead lives on the player and is read by each flower.
 */
#include "game/enemies/FlowerUpDown.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/JesterLookMovement.h"
#include "game/enemies/JesterSupport.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {
constexpr float kRestHeight = 0.04f;
constexpr float kTravel = 0.05f;
constexpr float kMoveTime = 1.5f;
constexpr float kRestTime = 2.5f;
}  // namespace

// Switching the flower off and on again lets it catch once more.
void FlowerUpDown::OnEnable() { checkDead = false; }

void FlowerUpDown::Start() { MoveLoopFlower(); }

void FlowerUpDown::MoveLoopFlower() { StartCoroutine(IeMoveLoopFlower()); }

Sequence FlowerUpDown::IeMoveLoopFlower() {
    Vector3 p = transform()->localPosition();
    // The height is set outright because the moves that follow are relative: 0.04 rises by 0.05 to
    // 0.09 and sinks back to 0.04.
    p.y = kRestHeight;
    transform()->SetLocalPosition(p);
    co_await WaitSeconds{timeDelayMove};
    Rise();
}

// The loop is a chain of tweens rather than a sequence: it keeps going while the
// flower itself is on, even with its room switched off around it.
void FlowerUpDown::Rise() {
    SetBox(true);
    DOLocalMoveY(transform(), kTravel, kMoveTime).SetRelative().SetEase(Ease::Linear).OnComplete([this] { Sink(); });
}

void FlowerUpDown::Sink() {
    DOLocalMoveY(transform(), -kTravel, kMoveTime).SetRelative().SetEase(Ease::Linear).OnComplete([this] { Rest(); });
}

void FlowerUpDown::Rest() {
    SetBox(false);
    // This tween changes nothing and serves as a timer; only its delay of 2.5 seconds counts.
    Tweens::To([] { return 0.0f; }, [](float) {}, 0.0f, 0.0f, transform()).SetDelay(kRestTime).OnComplete([this] {
        // A flower found switched off at this moment ends its chain, and MoveLoopFlower has to be
        // called to start it again.
        if (gameObject()->activeSelf()) Rise();
    });
}

void FlowerUpDown::SetBox(bool on) {
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

void FlowerUpDown::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    PlayerMovement* player = other.gameObject()->GetComponent<PlayerMovement>();
    // The tagged collider may sit on an object without a PlayerMovement, so the player is then
    // looked up through the jester helpers.
    if (!player) player = jester::Player();
    if (checkDead || !player || player->playerDead) return;
    jester::PlaySound(PreConsts::AUDIO_FlowerKill);
    checkDead = true;
    // Every other flower now leaves this player alone.
    player->playerDead = true;
    if (jester) {
        jester->JesterKillPlayer();
        player->RotationCamPlayer(jester->transform());
    }
}

void RegisterFlowerUpDown(Registry& r) {
    r.Component<FlowerUpDown>("FlowerUpDown")
        .Field("jester", &FlowerUpDown::jester)
        .Field("timeDelayMove", &FlowerUpDown::timeDelayMove)
        .Field("checkDead", &FlowerUpDown::checkDead)
        .Method("MoveLoopFlower", &FlowerUpDown::MoveLoopFlower);
}

}  // namespace game
