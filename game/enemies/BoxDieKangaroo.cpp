/*
 * Kills a player who enters while the kangaroo is not yet free to move: kill camera, attack,
 * controls off, then the lose ending after 3.5 seconds. DiePlayer starts the same coroutine
 * directly.
 */
#include "game/enemies/BoxDieKangaroo.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/KangarooMovement.h"
#include "game/enemies/KangarooSupport.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kKillTime = 3.5f;
}  // namespace

void BoxDieKangaroo::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    // Once canMove is set the zone lets the player pass; with no kangaroo assigned it still kills.
    if (kangarooMovement && kangarooMovement->canMove) return;
    StartCoroutine(IeDiePlayer());
}

// Skips the tag and canMove tests, so the caller decides whether the kill is due.
void BoxDieKangaroo::DiePlayer() { StartCoroutine(IeDiePlayer()); }

Sequence BoxDieKangaroo::IeDiePlayer() {
    // Prevents a second entry from starting the coroutine again during the wait.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (cam) cam->SetActive(true);
    kangaroo::StopSound("Step");
    if (kangarooMovement && kangarooMovement->anim) kangarooMovement->anim->Play("Attack");
    if (UIManager::ins && UIManager::ins->gamePlay) UIManager::ins->gamePlay->DisableJoyStickEndGame();
    co_await WaitSeconds{kKillTime};
    // Left on, the kill camera would outrank the revived player's own view.
    if (cam) cam->SetActive(false);
    kangaroo::LoseEnding();
}

void RegisterBoxDieKangaroo(Registry& r) {
    r.Component<BoxDieKangaroo>("BoxDieKangaroo")
        .Field("kangarooMovement", &BoxDieKangaroo::kangarooMovement)
        .Field("cam", &BoxDieKangaroo::cam)
        .Method("DiePlayer", &BoxDieKangaroo::DiePlayer);
}

}  // namespace game
