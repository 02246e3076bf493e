/*
 * Drives the drone maze from two entry points. MiniGameJesterMap3 leads to MoveDrone, which sets
 * the drone above the player and tweens it to its target. A touch by the drone leads to
 * OnTriggerEnter, which either moves the item's own door or starts IeMazePress. That coroutine
 * raises the maze doors and, depending on droneClickButton and on whether the drone is being
 * flown, starts the handover or sends the jester back.
 */
#include "game/drone/MiniGameJesterChaise.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/drone/DroneMovement.h"
#include "game/enemies/JesterChaiseMovement.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

namespace {

// The drone comes out of the console above the player's head.
const Vector3 kLaunchAbovePlayer{0.0f, 6.0f, 0.0f};
constexpr float kLaunchTime = 1.2f;
constexpr float kCutBlend = 0.5f;
constexpr float kFirstCamTime = 2.0f;
constexpr float kSecondCamTime = 3.0f;
constexpr float kBeforeDoorSound = 0.5f;
constexpr float kBeforeSlide = 1.0f;
constexpr float kDoubleDoorDelay = 2.0f;
constexpr float kHandoverToMaze = 0.5f;
constexpr float kJesterRestart = 1.0f;
// Once sent back the jester runs flat out, and its speed-up goes on from there.
constexpr float kJesterRunSpeed = 8.0f;

bool DroneFlown() {
    GameController* gc = GameController::ins;
    return gc && gc->droneControl && gc->droneControl->activeSelf();
}

}  // namespace

void MiniGameJesterChaise::MiniGameJesterMap3() {
    Items::MiniGameJesterMap3();
    MoveDrone();
}

void MiniGameJesterChaise::MoveDrone() {
    // The handover comes before the checks below, so it runs even when there is no drone or player
    // to launch from.
    if (jesterDisplay) StartHandover();
    GameController* gc = GameController::ins;
    if (!gc || !gc->droneMovement || !gc->playerMovement) return;
    Transform* drone = gc->droneMovement->transform();
    // Placed at once so the tween starts here: a player at (3, 0, 5) gives a start at (3, 6, 5).
    // OutBack then overshoots the target slightly and settles on it.
    drone->SetPosition(gc->playerMovement->transform()->position() + kLaunchAbovePlayer);
    if (posDroneTele) DOMove(drone, posDroneTele->position(), kLaunchTime).SetEase(Ease::OutBack);
}

void MiniGameJesterChaise::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_DRONE)) return;
    if (moveDoorEnd) {
        // Off before the door moves, so a drone that touches the item again cannot move the door a
        // second time.
        if (boxCollider) boxCollider->SetEnabled(false);
        PlaySound(PreConsts::AUDIO_ClickButton3D);
        MoveDoor();
        return;
    }
    StartCoroutine(IeMazePress());
}

void MiniGameJesterChaise::MarkPressed() {
    if (boxCollider) boxCollider->SetEnabled(false);
    IndicatorGreen();
    PlaySound(PreConsts::AUDIO_ClickButton3D);
}

void MiniGameJesterChaise::RaiseMazeDoors() {
    // One door or a pair; any other count is a placement mistake and moves nothing.
    if (animMove.empty() || animMove.size() > 2) return;
    // Targets are relative to where a leaf stands now: local height 1 with distanceMove 3 ends at
    // 4. An unset leaf is skipped and the other still rises.
    for (const auto& leaf : animMove)
        if (leaf) DOLocalMoveY(leaf.get(), leaf->localPosition().y + distanceMove, timeMove);
}

void MiniGameJesterChaise::SlideDoubleDoor() {
    // Both leaves are required; with one missing neither slides, so the door does not open by
    // half.
    if (door.size() < 2 || !door[0] || !door[1]) return;
    // The leaves part along local z: with distanceMoveDoor 2, a first leaf at 0 goes to -2 and a
    // second at 1 goes to 3.
    DOLocalMoveZ(door[0].get(), door[0]->localPosition().z - distanceMoveDoor, timeMoveDoor);
    DOLocalMoveZ(door[1].get(), door[1]->localPosition().z + distanceMoveDoor, timeMoveDoor);
}

void MiniGameJesterChaise::StartHandover() {
    StartCoroutine(IeCutIn());
    StartCoroutine(IeDoubleDoor());
}

Sequence MiniGameJesterChaise::IeMazePress() {
    // Both conditions must hold at the moment of the press. A handover button touched while drone
    // control is off acts as a plain maze button.
    if (droneClickButton && DroneFlown()) {
        if (GamePlayUI* hud = Hud()) hud->ChangeDrone();
        MarkPressed();
        StartHandover();
        // The handover coroutines are already running, so the maze doors rise while the first
        // cut-in camera is still on.
        co_await WaitSeconds{kHandoverToMaze};
        PlaySound(PreConsts::AUDIO_MoveDoorMaze);
        RaiseMazeDoors();
        co_return;
    }
    MarkPressed();
    PlaySound(PreConsts::AUDIO_MoveDoorMaze);
    RaiseMazeDoors();
    // IeJesterBack uses the jester without testing it first, so this check has to stay in front of
    // it.
    if (jesterChaise) StartCoroutine(IeJesterBack());
}

// The jester is put back at its start and stands there a moment before it
// runs again, now at full speed.
Sequence MiniGameJesterChaise::IeJesterBack() {
    JesterChaiseMovement* jester = jesterChaise.get();
    NavMeshAgent* agent = jester->aIJesterChaise.get();
    if (jester->anim) jester->anim->SetTrigger(PreConsts::ANIM_IDLE);
    // The agent is off while the transform is set by hand, so that path following does not work
    // against the new position.
    if (agent) agent->SetEnabled(false);
    Transform* t = jester->transform();
    if (posJesterTele) t->SetPosition(posJesterTele->position());
    t->SetRotation(Quaternion::Euler(rotJester));
    // Speed zero keeps the jester in place once the agent is back on, until the restart wait is
    // over.
    if (agent) agent->speed = 0.0f;
    jester->timeDuoi = 0.0f;
    co_await NextFrame{};
    // The reference can go empty while the coroutine waits, so it is tested after each wait before
    // the raw pointer is used again.
    if (!jesterChaise) co_return;
    if (agent) agent->SetEnabled(true);
    co_await WaitSeconds{kJesterRestart};
    if (!jesterChaise) co_return;
    if (jester->anim) jester->anim->SetTrigger(PreConsts::ANIM_RUN);
    if (agent) agent->speed = kJesterRunSpeed;
}

// Timed from the handover: cam shows until about 2 seconds, cam1 takes over, the player's camera
// target returns at 5, the blend time is cleared at 5.5, the door sounds at 6 and the slide
// follows at 7.
Sequence MiniGameJesterChaise::IeCutIn() {
    SetActiveIfSet(cam, true);
    SetBlendTime(kCutBlend);
    PlayerCamTarget(false);
    co_await WaitSeconds{kFirstCamTime};
    SetActiveIfSet(cam, false);
    SetActiveIfSet(cam1, true);
    if (playBGLeaf) MapController::SwitchToLeafMusic();
    co_await WaitSeconds{kSecondCamTime};
    PlayerCamTarget(true);
    co_await WaitSeconds{kCutBlend};
    // Cleared only after the half-second blend has had time to finish; earlier, the return to the
    // player's view could turn into a hard cut.
    SetBlendTime(0.0f);
    co_await WaitSeconds{kBeforeDoorSound};
    PlaySound(PreConsts::AUDIO_OPENDOOR);
    co_await WaitSeconds{kBeforeSlide};
    SlideDoubleDoor();
}

// Runs alongside IeCutIn: activeTrueObj appears at about 2 seconds, when cam1 comes on, and the
// leaves start sliding at 3, while cam1 is still on.
Sequence MiniGameJesterChaise::IeDoubleDoor() {
    co_await WaitSeconds{kDoubleDoorDelay};
    SetActiveAll(activeTrueObj, true);
    if (playBGLeaf) MapController::SwitchToLeafMusic();
    PlaySound(PreConsts::AUDIO_OPENDOOR);
    co_await WaitSeconds{kBeforeSlide};
    SlideDoubleDoor();
}

void RegisterMiniGameJesterChaise(Registry& r) {
    r.Component<MiniGameJesterChaise>("MiniGameJesterChaise")
        .Base<Items>()
        .Field("jesterChaise", &MiniGameJesterChaise::jesterChaise)
        .Field("posJesterTele", &MiniGameJesterChaise::posJesterTele)
        .Field("posDroneTele", &MiniGameJesterChaise::posDroneTele)
        .Field("rotJester", &MiniGameJesterChaise::rotJester)
        .Field("moveDoorEnd", &MiniGameJesterChaise::moveDoorEnd)
        .Field("door", &MiniGameJesterChaise::door)
        .Field("activeTrueObj", &MiniGameJesterChaise::activeTrueObj)
        .Field("cam", &MiniGameJesterChaise::cam)
        .Field("cam1", &MiniGameJesterChaise::cam1)
        .Field("timeMoveDoor", &MiniGameJesterChaise::timeMoveDoor)
        .Field("distanceMoveDoor", &MiniGameJesterChaise::distanceMoveDoor)
        .Field("playBGLeaf", &MiniGameJesterChaise::playBGLeaf)
        .Field("jesterDisplay", &MiniGameJesterChaise::jesterDisplay)
        .Field("droneClickButton", &MiniGameJesterChaise::droneClickButton)
        .Method("MoveDrone", &MiniGameJesterChaise::MoveDrone);
}

}  // namespace game
