#pragma once
// The path-finding monster: patrols waypoint groups, hunts the player who
// comes near, or chases from the start; within 5 units it kills and the lose
// screen follows.
#include <cstdint>
#include <vector>
#include "engine/core/EnumList.h"

#include "game/common/Engine.h"

namespace eng {
class TargetFollower;
class PathAgent;
class Animator;
}  // namespace eng

namespace game {

class CameraShake;

// Movement mode.
#define GAME_MONSTER_NAME_VALUES(X) X(MOVE2POINT) X(CHASE) X(STANDSTILL) X(NONE)
enum class MonsterName : int32_t { GAME_MONSTER_NAME_VALUES(ENG_ENUM_VALUE) };

// Kill style.
#define GAME_MONSTER_TYPE_VALUES(X) X(BIRDS) X(REDMONSTER) X(BLUEMONSTER) X(TULLO) X(WOBWOB) X(NONE)
enum class MonsterType : int32_t { GAME_MONSTER_TYPE_VALUES(ENG_ENUM_VALUE) };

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
