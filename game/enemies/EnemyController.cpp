/*
 * Runs the monster from FixedUpdate: ChangeTarget acts according to monsterName, and the run
 * animation is settled afterwards. The follower holds the target actually walked to, while
 * indexCountMove and indexMove only name a waypoint, so changing them has no effect until
 * SetTarget is called. A kill passes from KillEndGame through the timed animations of IeEndGame to
 * LoseEnding, which shows the lose screen and switches the map off. SetPosEnemy interrupts this
 * from outside to relocate the monster and put it on patrol.
 */
#include "game/enemies/EnemyController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/TargetFollower.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr float kArrivedX = 0.1f;       // the run animation compares x alone
constexpr float kWaypointReach = 2.0f;  // a waypoint (or the hunted player) counts as reached
constexpr float kHuntRange = 10.0f;
constexpr float kKillRange = 5.0f;
constexpr float kStandReach = 0.2f;
constexpr float kRegroupWait = 0.5f;

// The controller's own map comes first; MapController::ins is used when there is no controller or
// it holds no map.
MapController* CurrentMap() {
    GameController* gc = GameController::ins;
    if (gc && gc->mapController) return gc->mapController.get();
    return MapController::ins;
}

float Dist(const Transform* a, const Transform* b) { return Vector3::Distance(a->position(), b->position()); }

}  // namespace

Transform* EnemyController::Player() const {
    GameController* gc = GameController::ins;
    return gc && gc->playerMovement ? gc->playerMovement->transform() : nullptr;
}

// An index outside either list gives null instead of failing, and SetTarget ignores null, so the
// monster then keeps its old target. In a group of three points, for example, both -1 and 3 give
// null.
Transform* EnemyController::Waypoint(int group, int index) const {
    if (group < 0 || static_cast<size_t>(group) >= pointMoves.size()) return nullptr;
    const auto& points = pointMoves[static_cast<size_t>(group)].point;
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return nullptr;
    return points[static_cast<size_t>(index)].get();
}

void EnemyController::SetTarget(Transform* t) {
    if (targetSetter && t) targetSetter->target = t;
}

// A revive replaces the player the monster may have been hunting; a dead
// target falls back to the current waypoint, or to the new player.
Transform* EnemyController::LiveTarget() {
    if (!targetSetter) return nullptr;
    if (Transform* t = targetSetter->target.get()) return t;
    // Only CHASE prefers the player here; STANDSTILL and NONE try the waypoint first, as the
    // patrol does. The choice is stored in the follower below, so the next call finds it directly.
    Transform* fallback = monsterName == MonsterName::CHASE ? Player() : Waypoint(indexCountMove, indexMove);
    if (!fallback) fallback = Player();
    if (fallback) targetSetter->target = fallback;
    return fallback;
}

void EnemyController::SetAgents(bool on) {
    if (pathAgent) pathAgent->SetEnabled(on);
    if (targetSetter) targetSetter->SetEnabled(on);
}

// Enabling the monster again takes it back to group 0, point 0 and allows a new kill. The values
// of canMove, movePlayer and monsterName are kept.
void EnemyController::OnEnable() {
    reverseMove = false;
    isEndGame = false;
    indexCountMove = 0;
    indexMove = 0;
    if (camEnemy) camEnemy->SetActive(false);
    SetAgents(true);
}

void EnemyController::Start() { SetTargetStarGame(); }

void EnemyController::SetTargetStarGame() {
    switch (monsterName) {
        case MonsterName::MOVE2POINT: SetTarget(Waypoint(indexCountMove, indexMove)); break;
        case MonsterName::CHASE: SetTarget(Player()); break;
        // Its own transform as target makes the distance zero, which meets the kStandReach test in
        // ChangeTarget, so it stands and plays its attack.
        case MonsterName::STANDSTILL: SetTarget(transform()); break;
        case MonsterName::NONE: break;
    }
}

void EnemyController::FixedUpdate() {
    ChangeTarget();
    if (canMove) {
        if (pathAgent) pathAgent->canMove = true;
        if (anim) anim->SetBool("Run", true);
    }
    // This comes after the canMove branch on purpose of order: Run may have been set to true just
    // above, and being within 0.1 in x turns it off again in the same step.
    Transform* target = LiveTarget();
    if (target && std::fabs(transform()->position().x - target->position().x) <= kArrivedX && anim)
        anim->SetBool("Run", false);
}

void EnemyController::ChangeTarget() {
    Transform* target = LiveTarget();
    // Raised before the mode is handled, so that a branch below can lower it again in the same
    // step, as a patrol does on reaching a waypoint.
    if (target && std::fabs(transform()->position().x - target->position().x) >= kArrivedX) canMove = true;

    Transform* player = Player();
    switch (monsterName) {
        case MonsterName::MOVE2POINT: Patrol(); break;
        case MonsterName::CHASE:
            SetTarget(player);
            // KillEndGame sets isEndGame. Without that test, a player who stays within 5 units
            // would start a new ending on each physics step.
            if (player && Dist(transform(), player) <= kKillRange && !isEndGame) KillEndGame();
            break;
        case MonsterName::STANDSTILL:
            if (player && Dist(transform(), player) <= kKillRange && !isEndGame) KillEndGame();
            if (target && Dist(transform(), target) <= kStandReach) {
                canMove = false;
                if (anim) {
                    anim->SetBool("Run", false);
                    anim->Play("Attack");
                }
            }
            break;
        case MonsterName::NONE: break;
    }
}

void EnemyController::Patrol() {
    // While movePlayer is set, the whole patrol is suspended, including the search for the player
    // further down.
    if (movePlayer) return;
    Transform* target = LiveTarget();
    if (target && Dist(transform(), target) <= kWaypointReach) {
        // The turn-around index comes from the map's list, not from the group being walked.
        MapController* map = CurrentMap();
        // With four entries in the map's list, last is 3 and the index runs 0, 1, 2, 3, 2, 1, 0
        // and up again. At the ends the direction is set afresh; at 1 and 2 it comes from
        // reverseMove, which remembers the way the monster was going.
        const int last = (map ? static_cast<int>(map->pointMoveAI.size()) : 0) - 1;
        int step;
        if (indexMove >= last) {
            reverseMove = true;
            step = -1;
        } else if (indexMove == 0) {
            reverseMove = false;
            step = 1;
        } else {
            step = reverseMove ? -1 : 1;
        }
        indexMove += step;
        SetTarget(Waypoint(indexCountMove, indexMove));
        canMove = false;
        // The step that picks a new waypoint ends here, so the player is not looked for until the
        // next one.
        return;
    }
    Transform* player = Player();
    if (!player) return;
    const float d = Dist(transform(), player);
    // Within 10 units the player becomes the target, and within 5 the kill follows, here only
    // while the game is running. At 8 units, for example, the monster hunts but does not strike.
    // Moving out of range does not by itself bring the waypoint back as target.
    if (d <= kHuntRange && !isEndGame) {
        SetTarget(player);
        GameController* gc = GameController::ins;
        if (d <= kKillRange && gc && gc->inGame) KillEndGame();
    }
}

void EnemyController::KillEndGame() {
    GameController* gc = GameController::ins;
    if (gc) gc->loseGame = true;
    if (camEnemy) camEnemy->SetActive(true);
    // The monster's agents stop here and the player's speed drops to zero below, so the two hold
    // their places while the kill animations play.
    SetAgents(false);
    if (gc) {
        gc->inGame = false;
        if (gc->playerMovement) gc->playerMovement->speed = 0.0f;
    }
    if (anim) anim->SetBool("Run", false);
    StartCoroutine(IeEndGame());
    movePlayer = false;
    isEndGame = true;
}

Sequence EnemyController::IeEndGame() {
    if (cameraShake) cameraShake->ShakeCamera(false);
    auto play = [this](const char* state) {
        if (anim) anim->Play(state);
    };
    // The waits decide how long the scene lasts before the lose screen: 3.5 seconds for BIRDS, 4
    // for REDMONSTER, 3 for BLUEMONSTER and TULLO, 2 for WOBWOB. TULLO spends its first second
    // before the attack starts.
    switch (monsterType) {
        case MonsterType::BIRDS:
            play("Attack");
            co_await WaitSeconds{2.0f};
            play("Kill");
            co_await WaitSeconds{1.5f};
            break;
        case MonsterType::REDMONSTER:
            play("Attack");
            co_await WaitSeconds{3.0f};
            play("Kill");
            co_await WaitSeconds{1.0f};
            play("Run");
            break;
        case MonsterType::BLUEMONSTER:
            play("Attack");
            co_await WaitSeconds{2.0f};
            play("Kill");
            co_await WaitSeconds{1.0f};
            break;
        case MonsterType::TULLO:
            co_await WaitSeconds{1.0f};
            play("Attack");
            co_await WaitSeconds{2.0f};
            break;
        case MonsterType::WOBWOB:
            if (auto* voice = gameObject()->GetComponent<AudioSource>()) voice->SetEnabled(false);
            play("Attack");
            co_await WaitSeconds{2.0f};
            break;
        // There is no wait in this case, so the lose screen follows without a kill scene.
        case MonsterType::NONE: break;
    }
    LoseEnding();
}

void EnemyController::LoseEnding() {
    MapController* map = CurrentMap();
    if (map)
        for (const auto& go : map->setActiveTrueObj)
            if (go) go->SetActive(false);
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::LoseUI);
    if (GameController::ins) GameController::ins->inGame = false;
    // Deactivating the map ends this sequence too; nothing may follow it.
    if (map) map->gameObject()->SetActive(false);
}

void EnemyController::SetPosEnemy() {
    indexMove = 0;
    indexCountMove += 1;
    // Agents stay off from here until IeWaitMovePath turns them on half a second later, so the
    // monster does not walk towards its old target while it is being placed.
    SetAgents(false);
    if (Transform* start = Waypoint(indexCountMove - 1, 0)) {
        // A monster with a path agent is moved through that agent; its transform is written
        // directly only when it has none.
        if (pathAgent) pathAgent->Teleport(start->position());
        else transform()->SetPosition(start->position());
    }
    StartCoroutine(IeWaitMovePath());
}

Sequence EnemyController::IeWaitMovePath() {
    co_await WaitSeconds{kRegroupWait};
    SetAgents(true);
    // Whatever mode the monster had before, it patrols from now on, so a CHASE or STANDSTILL
    // monster gives up that behaviour.
    monsterName = MonsterName::MOVE2POINT;
    canMove = true;
    SetTarget(Waypoint(indexCountMove - 1, indexMove));
}

void RegisterEnemyController(eng::Registry& r) {
    // The enums and the record come before the component whose fields have these types.
    r.Enum<MonsterName>("MonsterName", ENG_ENUM_NAMES(MonsterName, GAME_MONSTER_NAME_VALUES));
    r.Enum<MonsterType>("MonsterType", ENG_ENUM_NAMES(MonsterType, GAME_MONSTER_TYPE_VALUES));
    r.Record<PointMove>("PointMove").Field("point", &PointMove::point);
    r.Component<EnemyController>("EnemyController")
        .Field("targetSetter", &EnemyController::targetSetter)
        .Field("cameraShake", &EnemyController::cameraShake)
        .Field("pathAgent", &EnemyController::pathAgent)
        .Field("pointMoves", &EnemyController::pointMoves)
        .Field("monsterName", &EnemyController::monsterName)
        .Field("monsterType", &EnemyController::monsterType)
        .Field("anim", &EnemyController::anim)
        .Field("camEnemy", &EnemyController::camEnemy)
        .Field("indexMove", &EnemyController::indexMove)
        .Field("canMove", &EnemyController::canMove)
        .Field("reverseMove", &EnemyController::reverseMove)
        .Field("movePlayer", &EnemyController::movePlayer)
        .Field("isEndGame", &EnemyController::isEndGame)
        .Field("indexCountMove", &EnemyController::indexCountMove)
        .Method("SetPosEnemy", &EnemyController::SetPosEnemy);
}

}  // namespace game
