#pragma once
// The path-finding monster: patrols waypoint groups, hunts the player who
// comes near, or chases from the start; within 5 units it kills and the lose
// screen follows.
#include <cstdint>
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class TargetFollower;
class PathAgent;
class Animator;
}  // namespace eng

namespace game {

class CameraShake;

// Movement mode.
enum class MonsterName : int32_t { MOVE2POINT = 0, CHASE = 1, STANDSTILL = 2, NONE = 3 };

// Kill style.
enum class MonsterType : int32_t { BIRDS = 0, REDMONSTER = 1, BLUEMONSTER = 2, TULLO = 3, WOBWOB = 4, NONE = 5 };

// One waypoint group.
struct PointMove {
    std::vector<Ref<Transform>> point;
};

class EnemyController : public Component {
public:
    Ref<TargetFollower> targetSetter;
    Ref<CameraShake> cameraShake;
    Ref<PathAgent> pathAgent;
    std::vector<PointMove> pointMoves;
    MonsterName monsterName = MonsterName::MOVE2POINT;
    MonsterType monsterType = MonsterType::BIRDS;
    Ref<Animator> anim;
    Ref<GameObject> camEnemy;
    int indexMove = 0;
    bool canMove = false;
    bool reverseMove = false;
    bool movePlayer = false;
    bool isEndGame = false;
    int indexCountMove = 0;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    void SetTargetStarGame();
    void ChangeTarget();
    void KillEndGame();
    void SetPosEnemy();
    Sequence IeWaitMovePath();
    Sequence IeEndGame();

private:
    Transform* Player() const;
    Transform* Waypoint(int group, int index) const;
    void SetTarget(Transform* t);
    // The target, made to refer to a live object first.
    Transform* LiveTarget();
    void Patrol();
    void SetAgents(bool on);
    void LoseEnding();
};

}  // namespace game
