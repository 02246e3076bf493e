/*
 * Holds no state of its own: the helpers find the player, camera, UI and sound through the game's
 * singletons on each call, and an absent one just skips its step. FacePoint and HopTo launch a
 * tween and return it, so a caller can chain on its completion, while HopAlong spaces the same two
 * moves by timed waits. CatchOpening and CatchEnding bracket a catch, and the second finishes in
 * LoseEnding.
 */
#include "game/enemies/KangarooSupport.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/KangarooMap2Movement.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game::kangaroo {

namespace {

constexpr float kFaceTime = 0.5f;
constexpr float kHopTime = 1.0f;
constexpr float kHopHeight = 0.05f;
constexpr float kTurnWait = 0.5f;  // after the turn is launched, before the hop

SetCamControl* PlayerLook() {
    GameController* gc = GameController::ins;
    return gc && gc->playerMovement ? gc->playerMovement->setCamControl.get() : nullptr;
}

}  // namespace

Transform* PlayerTransform() {
    GameController* gc = GameController::ins;
    return gc && gc->playerMovement ? gc->playerMovement->transform() : nullptr;
}

void SetBlendTime(float seconds) {
    GameController* gc = GameController::ins;
    if (gc && gc->cameraBrain) gc->cameraBrain->SetDefaultBlendTime(seconds);
}

void CutInOn(GameObject* cam) {
    if (cam) cam->SetActive(true);
    if (SetCamControl* look = PlayerLook()) look->SetCamTargetFalse();
    SetBlendTime(kCutInBlend);
}

// Leaves the default blend time as CutInOn set it; a caller that wants another value has to call
// SetBlendTime.
void CutInOff(GameObject* cam) {
    if (cam) cam->SetActive(false);
    if (SetCamControl* look = PlayerLook()) look->SetCamTargetTrue();
}

// The map root goes off last, so the lose screen is up and inGame is cleared before any sequence
// running inside the map is ended. The controller's map is preferred, with the singleton as
// fallback.
void LoseEnding() {
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::LoseUI);
    GameController* gc = GameController::ins;
    if (gc) gc->inGame = false;
    MapController* map = gc && gc->mapController ? gc->mapController.get() : MapController::ins;
    if (map) map->gameObject()->SetActive(false);
}

void PlaySound(const char* name) {
    if (AudioManager::ins) AudioManager::ins->PlayOther(name);
}

void StopSound(const char* name) {
    if (AudioManager::ins) AudioManager::ins->StopOtherJumpAndMove(name);
}

// Both positions are local, so they can be compared only when self and point share a parent space.
// A null argument gives an empty Tween.
Tween FacePoint(Transform* self, const Transform* point) {
    if (!self || !point) return {};
    const Vector3 from = self->localPosition();
    const Vector3 to = point->localPosition();
    const Vector3 dir{to.x - from.x, 0, to.z - from.z};
    // Standing on the point already: keep facing as it is.
    if (dir.x * dir.x + dir.z * dir.z < 1e-8f) return DORotateQuaternion(self, self->rotation(), kFaceTime);
    return DORotateQuaternion(self, Quaternion::LookRotation(dir), kFaceTime).SetEase(Ease::Linear);
}

Tween HopTo(Transform* self, const Transform* point, Animator* anim, bool runOffAtEnd) {
    if (!self || !point) return {};
    if (anim) anim->SetBool("Run", true);
    // The completion runs a second later, so it holds a Ref it can test instead of the raw
    // pointer.
    Ref<Animator> animRef(anim);
    return DOLocalJump(self, point->localPosition(), kHopHeight, 1, kHopTime)
        .SetEase(Ease::Linear)
        .OnComplete([animRef, runOffAtEnd] {
            if (runOffAtEnd && animRef) animRef->SetBool("Run", false);
        });
}

// The walk takes startWait + n * (0.5 + afterHopWait): two points at a pace of {1.0, 2.5} take 1 +
// 2 * 3 = 7 s. A null point moves nothing but still uses up its waits. `self` and `anim` are raw
// pointers used after each wait, so they too must outlive the walk.
Sequence HopAlong(Transform* self, const std::vector<Ref<Transform>>& points, Animator* anim, HopPace pace) {
    co_await WaitSeconds{pace.startWait};
    for (const Ref<Transform>& point : points) {
        FacePoint(self, point.get());
        co_await WaitSeconds{kTurnWait};
        HopTo(self, point.get(), anim);
        co_await WaitSeconds{pace.afterHopWait};
    }
}

// The zone is used untested and must exist; the camera may be null.
void CatchOpening(GameObject* zone, GameObject* cam) {
    if (auto* sphere = zone->GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    if (cam) {
        cam->SetActive(true);
        if (auto* shake = cam->GetComponent<CameraShake>()) shake->ShakeCamera(false);
    }
    if (UIManager::ins && UIManager::ins->gamePlay) UIManager::ins->gamePlay->DisableJoyStickEndGame();
    GameController* gc = GameController::ins;
    if (gc && gc->playerMovement && gc->playerMovement->setCamControl)
        gc->playerMovement->setCamControl->SetCamTargetFalse();
}

void PlayAttack(Animator* anim) {
    if (!anim) return;
    // Cleared so the animator is not still asked to run once the strike is playing.
    anim->SetBool("Run", false);
    anim->Play("Attack");
}

void CatchEnding(GameObject* cam) {
    if (cam) cam->SetActive(false);
    LoseEnding();
}

// The collider's own tag is tried first; a collider with no body is judged by that alone.
bool IsMonster(Collider& other) {
    if (other.gameObject()->CompareTag(PreConsts::TAG_ENEMY)) return true;
    Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject()->CompareTag(PreConsts::TAG_ENEMY);
}

void ReturnAt(GameObject* kangaroo, const Transform* where) {
    if (!kangaroo) return;
    kangaroo->SetActive(true);
    // Without a place to go, the kangaroo comes back where it was.
    if (!where) return;
    const Vector3 at = where->position();
    // The root moves first because it carries its children along. A hunter 3 units from the root
    // would still be 3 units from `where` after this, and the loop then sets it exactly there. In
    // the opposite order the root's move would drag it off again.
    kangaroo->transform()->SetPosition(at);
    // Passing true includes hunters on inactive children; one on the root itself is skipped, as it
    // has just been placed.
    for (KangarooMap2Movement* hunter : kangaroo->GetComponentsInChildren<KangarooMap2Movement>(true))
        if (hunter->transform() != kangaroo->transform()) hunter->transform()->SetPosition(at);
}

}  // namespace game::kangaroo
