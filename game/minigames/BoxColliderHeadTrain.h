#pragma once
// A zone along the track that scripts the ride when a train's head passes:
// brings the enemy train in, halts the player's train at the station, stops or
// slows the trains, or throws the loose carriages off. Fires once; the loose
// carriages go when the zone goes.
#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "game/common/Engine.h"
#include "game/minigames/StageTrain.h"

namespace eng {
class BoxCollider;
}  // namespace eng

namespace game {

class ControlTrain;

class BoxColliderHeadTrain : public Component {
public:
    Ref<ControlTrain> trainPlayer;
    Ref<ControlTrain> trainEnemy;
    StageTrain stageTrain = StageTrain::XuathientauEnemy;
    std::vector<Ref<GameObject>> batteriesPickUp;       // the station's batteries
    std::vector<Ref<BoxCollider>> objReleaseBatteries;  // where batteries are loaded
    Ref<GameObject> kangaroo;
    std::vector<Ref<GameObject>> trains;  // carriages that can fly off
    std::shared_ptr<Template> trainCarTemplate;
    Ref<Transform> parentRoom;  // holds the loose carriages, and nothing else
    // The zone lies past the station: a revive there puts the train back before
    // it, so the zone must fire again on the next ride.
    bool pastStation = false;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    void RemoveChildTrainCar();

private:
    void HaltAtStation();
    void SlowDown();
};

}  // namespace game
