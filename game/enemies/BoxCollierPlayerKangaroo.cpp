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
    if (k->aIKangaroo) k->aIKangaroo->SetEnabled(false);
    k->transform()->SetLocalRotation(Quaternion::identity());
    if (k->body) k->body->SetLocalRotation(Quaternion::identity());
    k->SetEnabled(false);
    if (k->anim) {
        k->anim->SetBool("Run", false);
        k->anim->Play("Attack");
    }
}

Sequence BoxCollierPlayerKangaroo::IeCatchPlayer() {
    if (auto* sphere = gameObject()->GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    if (cam) {
        cam->SetActive(true);
        if (auto* shake = cam->GetComponent<CameraShake>()) shake->ShakeCamera(false);
    }
    if (UIManager::ins && UIManager::ins->gamePlay) UIManager::ins->gamePlay->DisableJoyStickEndGame();
    GameController* gc = GameController::ins;
    if (gc && gc->playerMovement && gc->playerMovement->setCamControl)
        gc->playerMovement->setCamControl->SetCamTargetFalse();
    StopKangaroo();
    if (anim) {
        anim->SetBool("Run", false);
        anim->Play("Attack");
    }
    co_await WaitSeconds{kCatchTime};
    if (cam) cam->SetActive(false);
    kangaroo::LoseEnding();
}

void RegisterBoxCollierPlayerKangaroo(Registry& r) {
    r.Component<BoxCollierPlayerKangaroo>("BoxCollierPlayerKangaroo")
        .Field("kangarooMovement", &BoxCollierPlayerKangaroo::kangarooMovement)
        .Field("cam", &BoxCollierPlayerKangaroo::cam)
        .Field("anim", &BoxCollierPlayerKangaroo::anim)
        .Field("parentKangaroo", &BoxCollierPlayerKangaroo::parentKangaroo);
}

}  // namespace game
