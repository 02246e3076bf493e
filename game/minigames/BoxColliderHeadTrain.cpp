/*
 * Runs one scripted step of the train ride, picked by stageTrain, when something tagged as a train
 * enters the zone, then turns the zone's collider off. The steps steer the trains by writing
 * speedMove, which ControlTrain::Update turns into motion and wears down. HaltAtStation also sets
 * vtSpawnAgain, which ControlTrain reads to place the trains and OnEnable here reads to arm a zone
 * past the station again.
 */
#include "game/minigames/BoxColliderHeadTrain.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameController.h"
#include "game/flow/ObjectLists.h"
#include "game/minigames/ControlTrain.h"
#include "game/minigames/TrainSupport.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {

constexpr float kStationJump = 2.5f;
// Just above nothing: the train coasts to a halt within a fraction of a second.
constexpr float kStationCoast = 0.011f;
constexpr float kEnemyToStation = 0.75f;
constexpr float kSlowPast = 0.2f;
constexpr int kTrolleyBatteries = 3;
constexpr int kStationBatteries = 2;

void SetSpeed(const Ref<ControlTrain>& train, float speed) {
    if (train) train->speedMove = speed;
}

}  // namespace

void BoxColliderHeadTrain::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_TRAIN)) return;
    switch (stageTrain) {
        case StageTrain::XuathientauEnemy:
            if (trainEnemy) trainEnemy->gameObject()->SetActive(true);
            break;
        case StageTrain::DungtauPlayer: HaltAtStation(); break;
        case StageTrain::DungTauEnemy: SetSpeed(trainEnemy, 0.0f); break;
        case StageTrain::TauLatPlayer: SlowDown(); break;
        // No action of its own, but the collider below is still switched off.
        case StageTrain::RemoveNoteBoardTrain: break;
        case StageTrain::BoxActiveFalseKangaroo:
            SetActiveIfSet(kangaroo, false);
            ThrowOffCarriages(trains, trainCarTemplate, parentRoom.get());
            break;
    }
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

// The station is a checkpoint: revives start here, jumping comes back, and two
// more batteries are needed to go on.
void BoxColliderHeadTrain::HaltAtStation() {
    GameController* gc = GameController::ins;
    if (gc) {
        if (gc->playerMovement) gc->playerMovement->jumpHeight = kStationJump;
        // ControlTrain::OnEnable takes any value above 0 as past the station and starts the trains
        // from there.
        gc->vtSpawnAgain = 1;
        if (auto* counter = EntryAt(gc->theNumberOfItems, kTrolleyBatteries))
            counter->quantityToReach = kStationBatteries;
    }
    // At 0, ControlTrain::Update would return before its wheel check and leave the wheels turning.
    // From 0.011, with a maxSpeed of 1 and 60 frames a second, the speed loses about 0.0008 a
    // frame, passes 0.01 on the second frame and the wheels are stopped.
    SetSpeed(trainPlayer, kStationCoast);
    SetSpeed(trainEnemy, kEnemyToStation);
    if (trainPlayer) trainPlayer->canChangeColorBtn = true;
    // The station's batteries appear as the ones on the train are hidden, and the loading places
    // get their colliders back to take the new ones.
    SetActiveAll(batteriesPickUp, true);
    if (trainPlayer) SetActiveAll(trainPlayer->batteriesTrain, false);
    for (const auto& slot : objReleaseBatteries)
        if (slot) slot->SetEnabled(true);
    DisarmSteeringWheels(trainPlayer.get());
}

// The player's train is left to run out: with a maxSpeed of 1 it loses 0.05 a second, so 0.2 lasts
// 4 s. The enemy train stops at once.
void BoxColliderHeadTrain::SlowDown() {
    SetSpeed(trainPlayer, kSlowPast);
    SetSpeed(trainEnemy, 0.0f);
    if (!trainPlayer) return;
    trainPlayer->canChangeColorBtn = true;
    SetActiveAll(trainPlayer->batteriesTrain, false);
    DisarmSteeringWheels(trainPlayer.get());
}

void BoxColliderHeadTrain::OnEnable() {
    const GameController* gc = GameController::ins;
    // Before the checkpoint, or for a zone that is not past the station, the collider is left as
    // it was.
    if (!pastStation || !gc || gc->vtSpawnAgain < 1) return;
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(true);
}

void BoxColliderHeadTrain::OnDisable() { RemoveChildTrainCar(); }

void BoxColliderHeadTrain::RemoveChildTrainCar() { DestroyChildren(parentRoom.get()); }

void RegisterBoxColliderHeadTrain(Registry& r) {
    r.Enum<StageTrain>("StageTrain", ENG_ENUM_NAMES(StageTrain, GAME_STAGE_TRAIN_VALUES));
    r.Component<BoxColliderHeadTrain>("BoxColliderHeadTrain")
        .Field("trainPlayer", &BoxColliderHeadTrain::trainPlayer)
        .Field("trainEnemy", &BoxColliderHeadTrain::trainEnemy)
        .Field("stageTrain", &BoxColliderHeadTrain::stageTrain)
        .Field("batteriesPickUp", &BoxColliderHeadTrain::batteriesPickUp)
        .Field("objReleaseBatteries", &BoxColliderHeadTrain::objReleaseBatteries)
        .Field("kangaroo", &BoxColliderHeadTrain::kangaroo)
        .Field("trains", &BoxColliderHeadTrain::trains)
        .Field("trainCarTemplate", &BoxColliderHeadTrain::trainCarTemplate)
        .Field("parentRoom", &BoxColliderHeadTrain::parentRoom)
        .Field("pastStation", &BoxColliderHeadTrain::pastStation)
        .Method("RemoveChildTrainCar", &BoxColliderHeadTrain::RemoveChildTrainCar);
}

}  // namespace game
