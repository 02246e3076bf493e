#pragma once
// The first-person motor of the player pawn: walks along the camera pivot's
// horizontal axes from the HUD stick, probes for ground, falls, jumps, plays
// footsteps and takes the push of a fan zone.
#include <cstdint>
#include "engine/core/EnumList.h"

#include "game/common/Engine.h"

namespace eng {
class CharacterController;
class CapsuleCollider;
class PathFollower;
class FloatingJoystick;
}  // namespace eng

namespace game {

class SetCamControl;

// Whether a fan zone is pushing the pawn this frame.
#define GAME_MOVE_FAN_VALUES(X) X(NONE) X(MOVE)
enum class MoveFan : int32_t { GAME_MOVE_FAN_VALUES(ENG_ENUM_VALUE) };

class PlayerMovement : public Component {
public:
    Ref<CharacterController> controller;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<SetCamControl> setCamControl;
    Ref<PathFollower> pathFollower;
    float speed = 15.0f;
    Vector3 move;
    float gravity = -10.0f;
    float jumpHeight = 2.0f;  // 0 or less: no jumping
    Vector3 velocity;
    Ref<GameObject> camTarget;  // the camera pivot; its axes give the walking directions
    Ref<Transform> groundCheck;
    int groundLayer = 0;  // layer mask of what counts as ground
    bool isGrounded = false;
    float distance = 0.4f;  // ground probe radius
    bool editor = false;    // debug: keyboard axes instead of the stick
    bool canMove = false;
    bool playerDead = false;
    Ref<FloatingJoystick> joystick;
    MoveFan moveFan = MoveFan::NONE;
    float slideTimeRemaining = 10.0f;
    bool timerIsRunning = false;
    float slideSpeed = 0.0f;
    bool extraJump = false;
    bool checkPlayerDead = false;
    Vector3 dirPushPlayer;

    void OnEnable() override;
    void Update() override;

    void Jump();
    void JumpStrong(float jumpHe);
    void DirPushPlayer(Vector3 dirPush, float speedFan);
    void CheckMoveColliderWindy();
    void RotationCamPlayer(Transform* posRotation);

private:
    Vector2 ReadAxes() const;
    void Footsteps();
    void StopFootsteps();

    // Whether this frame's walking move carried the pawn along the ground; a
    // pawn pushing into a wall or standing still makes no steps.
    bool walkedThisFrame_ = false;
};

}  // namespace game
