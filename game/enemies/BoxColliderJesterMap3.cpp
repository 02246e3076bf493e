/*
 * Runs a jester's catch from touch to lose screen. OnTriggerEnter filters for the player and goes
 * through CheckLoseJester to the coroutine, which stops the chase, shows the kill camera, takes
 * the controls away and ends the run after a wait. OnEnable returns the animator to idle and arms
 * the box collider for the next attempt.
 */
#include "game/enemies/BoxColliderJesterMap3.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/enemies/JesterChaiseMovement.h"
#include "game/enemies/JesterSupport.h"
#include "game/enemies/KangarooSupport.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kKillTime = 2.5f;
}  // namespace

void BoxColliderJesterMap3::OnEnable() {
    if (anim) anim->SetTrigger("Idle");
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(true);
}

void BoxColliderJesterMap3::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    CheckLoseJester();
}

// Also registered by name, so a loss can be started without a touch; the player tag is not tested
// on that path.
void BoxColliderJesterMap3::CheckLoseJester() { StartCoroutine(IeLoseJester()); }

Sequence BoxColliderJesterMap3::IeLoseJester() {
    // Stops the chase first, so the jester does not keep following its path during the kill shot.
    // A zone without a chasing jester skips this.
    if (jesterChaise && jesterChaise->aIJesterChaise) jesterChaise->aIJesterChaise->SetEnabled(false);
    // Keeps a second touch during the 2.5 second wait from starting another lose sequence;
    // OnEnable switches it back on.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (cam) {
        cam->SetActive(true);
        if (auto* shake = cam->GetComponent<CameraShake>()) shake->ShakeCamera(false);
    }
    if (UIManager::ins && UIManager::ins->gamePlay) UIManager::ins->gamePlay->DisableJoyStickEndGame();
    if (PlayerMovement* player = jester::Player())
        if (player->setCamControl) player->setCamControl->SetCamTargetFalse();
    if (anim) anim->SetTrigger("Attack");
    co_await WaitSeconds{kKillTime};
    // Switched off before the ending, so the kill camera does not stay on into a revive.
    if (cam) cam->SetActive(false);
    kangaroo::LoseEnding();
}

// The sound follows jesterName, which is set per zone. NONE, the default, stays silent.
void BoxColliderJesterMap3::AudioAttackJester() {
    switch (jesterName) {
        case JesterName::PURPLE: jester::PlaySound(PreConsts::AUDIO_JesterPurpleAttack); break;
        case JesterName::GREEN: jester::PlaySound(PreConsts::AUDIO_JesterGreenAttack); break;
        case JesterName::GREENPURPLE: jester::PlaySound(PreConsts::AUDIO_AttackJester); break;
        case JesterName::NONE: break;
    }
}

// Each step event has its own source field, so the two steps can overlap; an unset source is
// silent.
void BoxColliderJesterMap3::AudioStep1Jester() {
    if (audioSourceStep1) audioSourceStep1->Play();
}

void BoxColliderJesterMap3::AudioStep2Jester() {
    if (audioSourceStep2) audioSourceStep2->Play();
}

void RegisterBoxColliderJesterMap3(Registry& r) {
    // Names and values come from the same JESTER_NAMES list, so a new entry is registered here
    // without a change, but it needs its own case in AudioAttackJester.
    r.Enum<JesterName>("JesterName", ENG_ENUM_NAMES(JesterName, JESTER_NAMES));
    r.Component<BoxColliderJesterMap3>("BoxColliderJesterMap3")
        .Field("cam", &BoxColliderJesterMap3::cam)
        .Field("anim", &BoxColliderJesterMap3::anim)
        .Field("audioSourceStep1", &BoxColliderJesterMap3::audioSourceStep1)
        .Field("audioSourceStep2", &BoxColliderJesterMap3::audioSourceStep2)
        .Field("jesterChaise", &BoxColliderJesterMap3::jesterChaise)
        .Field("jesterName", &BoxColliderJesterMap3::jesterName)
        .Method("CheckLoseJester", &BoxColliderJesterMap3::CheckLoseJester)
        .Method("AudioAttackJester", &BoxColliderJesterMap3::AudioAttackJester)
        .Method("AudioStep1Jester", &BoxColliderJesterMap3::AudioStep1Jester)
        .Method("AudioStep2Jester", &BoxColliderJesterMap3::AudioStep2Jester);
}

}  // namespace game
