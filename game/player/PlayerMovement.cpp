#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/path/PathFollower.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/player/SetCamControl.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// The one-shot entry the content routes "Step" to; footsteps test it directly.
constexpr size_t kStepEntry = 7;

// The walking move always lifts a little; the retained fall speed outweighs it on the ground.
constexpr float kWalkLift = 0.1f;

// Less ground covered in a frame than this is standing still (a walk at the
// slowest stick push covers a few centimetres a frame).
constexpr float kStandingStill = 0.002f;

GamePlayUI* Hud() { return UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr; }

AudioSource* StepSource() {
    AudioManager* am = AudioManager::ins;
    if (!am || am->audioSourceOncePlay.size() <= kStepEntry) return nullptr;
    return am->audioSourceOncePlay[kStepEntry].get();
}

bool DroneFlown() {
    GameController* gc = GameController::ins;
    return gc && gc->droneControl && gc->droneControl->activeInHierarchy();
}

}  // namespace

void PlayerMovement::OnEnable() {
    canMove = true;
    GamePlayUI* hud = Hud();
    joystick = hud ? hud->controls.floatingJoystick : Ref<FloatingJoystick>{};
}

Vector2 PlayerMovement::ReadAxes() const {
    if (editor) return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    if (!joystick) return {};
    return {joystick->Horizontal(), joystick->Vertical()};
}

void PlayerMovement::Update() {
    const float dt = Time::deltaTime();
    if (Input::GetKeyDown("Z")) editor = true;

    // The walk and the fall go in one move: each move sweeps the capsule
    // through the physics world, the dearest step of the pawn's frame.
    Vector3 walk;
    if (canMove) {
        const Vector2 axes = ReadAxes();
        move = Vector3{};
        if (camTarget) {
            Transform* pivot = camTarget->transform();
            move = pivot->right() * axes.x + pivot->forward() * axes.y;
        }
        CheckMoveColliderWindy();
        move.y = kWalkLift;
        walk = Vector3{move.x * speed * dt, move.y * speed * dt, move.z * speed * dt};
        if (groundCheck) isGrounded = Physics::CheckSphere(groundCheck->position(), distance, groundLayer);
    }

    if (isGrounded) {
        if (Input::GetKeyDown("space")) Jump();
    } else {
        velocity.y += gravity * dt;
    }
    walkedThisFrame_ = false;
    if (controller) {
        const Vector3 before = transform()->position();
        const uint8_t hit = controller->Move(walk + velocity * dt);
        const Vector3 walked = transform()->position() - before;
        walkedThisFrame_ = canMove && Vector2{walked.x, walked.z}.magnitude() > kStandingStill;
        // A head against the ceiling ends the rise at once; keeping the upward
        // speed would pin the pawn under it until gravity had used it up. The
        // rise is the walk's lift and the jump's speed together.
        const float lift = walk.y / std::max(dt, 1e-6f);
        if ((hit & CollidedAbove) && velocity.y + lift > 0.0f) velocity.y = -lift;
    }
    if (isGrounded) {
        Footsteps();
    } else {
        StopFootsteps();
    }
}

void PlayerMovement::Footsteps() {
    AudioSource* step = StepSource();
    if (!step) return;
    const bool pushed = joystick && (joystick->input.x != 0.0f || joystick->input.y != 0.0f);
    // The step clip loops: it must end on the frame the walk does, not run on
    // under a player who let go of the stick or walked into a wall.
    const bool walking = pushed && walkedThisFrame_ && !DroneFlown();
    if (!step->isPlaying()) {
        if (walking) AudioManager::ins->PlayOther(PreConsts::AUDIO_STEP);
    } else if (!walking) {
        AudioManager::ins->StopOther(PreConsts::AUDIO_STEP);
    }
}

void PlayerMovement::StopFootsteps() {
    AudioSource* step = StepSource();
    if (step && step->isPlaying() && AudioManager::ins) AudioManager::ins->StopOther(PreConsts::AUDIO_STEP);
}

void PlayerMovement::Jump() {
    if (!isGrounded || jumpHeight <= 0.0f) return;
    if (AudioManager::ins) AudioManager::ins->PlayOther("Jump");
    velocity.y = std::sqrt(jumpHeight * -2.0f * gravity);
}

void PlayerMovement::JumpStrong(float jumpHe) { velocity.y = std::sqrt(gravity * (jumpHeight * jumpHe * -2.0f)); }

void PlayerMovement::DirPushPlayer(Vector3 dirPush, float speedFan) {
    dirPushPlayer = dirPush;
    slideSpeed = speedFan;
}

void PlayerMovement::CheckMoveColliderWindy() {
    if (moveFan != MoveFan::MOVE) return;
    // The push bypasses collision on purpose: fans carry the pawn over gaps.
    transform()->Translate(dirPushPlayer * (0.05f * slideSpeed * Time::deltaTime()), Space::Self);
}

void PlayerMovement::RotationCamPlayer(Transform* posRotation) {
    GamePlayUI* hud = Hud();
    if (hud) hud->DisableJoyStick();
    if (!posRotation) return;
    const Vector3 from = transform()->position();
    const Vector3 at{posRotation->position().x, from.y, posRotation->position().z};
    const Vector3 toward = at - from;
    const Quaternion facing = toward.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(toward) : transform()->rotation();
    SetCamControl* look = setCamControl.get();
    if (look) look->SetEnabled(false);
    if (hud && hud->controls.btnJump)
        if (auto* group = hud->controls.btnJump->GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
    if (look && look->camTarget) DORotateQuaternion(look->camTarget.get(), facing, 0.5f).SetEase(Ease::Linear);
}

static void RegisterMoveFan(eng::Registry& r) {
    r.Enum<MoveFan>("MoveFan", ENG_ENUM_NAMES(MoveFan, GAME_MOVE_FAN_VALUES));
}

void RegisterPlayerMovement(eng::Registry& r) {
    RegisterMoveFan(r);
    r.Component<PlayerMovement>("PlayerMovement")
        .Field("controller", &PlayerMovement::controller)
        .Field("capsuleCollider", &PlayerMovement::capsuleCollider)
        .Field("setCamControl", &PlayerMovement::setCamControl)
        .Field("pathFollower", &PlayerMovement::pathFollower)
        .Field("speed", &PlayerMovement::speed)
        .Field("move", &PlayerMovement::move)
        .Field("gravity", &PlayerMovement::gravity)
        .Field("jumpHeight", &PlayerMovement::jumpHeight)
        .Field("velocity", &PlayerMovement::velocity)
        .Field("camTarget", &PlayerMovement::camTarget)
        .Field("groundCheck", &PlayerMovement::groundCheck)
        .Field("groundLayer", &PlayerMovement::groundLayer)
        .Field("isGrounded", &PlayerMovement::isGrounded)
        .Field("distance", &PlayerMovement::distance)
        .Field("editor", &PlayerMovement::editor)
        .Field("canMove", &PlayerMovement::canMove)
        .Field("playerDead", &PlayerMovement::playerDead)
        .Field("moveFan", &PlayerMovement::moveFan)
        .Field("slideTimeRemaining", &PlayerMovement::slideTimeRemaining)
        .Field("timerIsRunning", &PlayerMovement::timerIsRunning)
        .Field("slideSpeed", &PlayerMovement::slideSpeed)
        .Field("extraJump", &PlayerMovement::extraJump)
        .Field("checkPlayerDead", &PlayerMovement::checkPlayerDead)
        .Field("dirPushPlayer", &PlayerMovement::dirPushPlayer)
        .Method("Jump", &PlayerMovement::Jump)
        .Method("JumpStrong", &PlayerMovement::JumpStrong);
}

}  // namespace game
