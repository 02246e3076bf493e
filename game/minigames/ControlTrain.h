#pragma once
// Drives one train along its track: the speed the batteries and wheels give it
// runs down by itself, and the carriages are laid along the curve by distance
// (yaw only, at their own height). The gauge on the train shows what is left.
#include <memory>
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class BezierPath;
class MeshRenderer;
class Texture;
class TweenAnimation;
class TweenVisualManager;
}  // namespace eng

namespace game {

class SteeringWheelMap2;

class ControlTrain : public Component {
public:
    Ref<ControlTrain> controlTrainPlayer;  // on the enemy train: the one whose speed it takes on
    Ref<BezierPath> bezierPath;
    std::vector<Ref<Transform>> toaTau;                // carriages, front first
    float offset = 0.0f;                               // spacing along the track between neighbouring carriages
    std::vector<Ref<TweenAnimation>> tweenAnimations;  // the wheels' spin
    std::vector<Ref<TweenVisualManager>> tweenVisuals;
    std::shared_ptr<Texture> textureGreen;
    std::shared_ptr<Texture> textureYellow;
    std::shared_ptr<Texture> textureRed;
    Ref<Transform> energy;  // the gauge; its local y scale is speed over maximum
    Ref<MeshRenderer> meshEnergy;
    bool checkRotationWheel = false;  // the wheels are stopped
    bool canChangeColorBtn = false;   // while set, a finished wheel does not arm the next
    std::vector<Ref<GameObject>> batteriesTrain;
    std::vector<Ref<SteeringWheelMap2>> steeringWheelMap2s;
    float maxSpeed = 1.0f;
    float speedMove = 0.0f;  // along the track, per second
    Vector3 posNew;
    float distanceTravelled = 0.0f;  // of the front carriage
    bool trainPlayer = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void SetPosFirst();
    void EnableWheel();
    void DisableWheel();

private:
    void PlaceCarriages();
    void SetGaugeTexture(const std::shared_ptr<Texture>& texture);
    void SetWheels(bool on);
};

}  // namespace game
