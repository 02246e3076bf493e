/*
 * Drives a row of carriages along a bezier path from a single number, distanceTravelled. Update
 * wears speedMove down, scales the energy gauge to match, adds the speed to the distance and lets
 * PlaceCarriages set each car. Zones such as BoxColliderHeadTrain change the ride from outside by
 * writing speedMove. FixedUpdate colours the gauge from its scale, and OnEnable takes the starting
 * distance from vtSpawnAgain.
 */
#include "game/minigames/ControlTrain.h"

#include "engine/path/BezierPath.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/items/SteeringWheelMap2.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {

// The station distances a revive after the station checkpoint puts the trains at.
constexpr float kStationPlayer = 10.99f;
constexpr float kStationEnemy = 10.75f;
// Full speed runs down to a standstill in 20 s.
constexpr float kDecayPerSecond = 0.05f;
// Below this the train barely creeps and its wheels stand still.
constexpr float kWheelsTurnAbove = 0.01f;
// The running sound's fixed entry of the effects table.
constexpr size_t kRunSoundEntry = 24;

// With no GameController the answer is 0, the same as before the station.
int SpawnPoint() { return GameController::ins ? GameController::ins->vtSpawnAgain : 0; }

bool RunSoundPlaying() {
    AudioManager* am = AudioManager::ins;
    // Entry 24 needs a table of at least 25 sources; a shorter one counts as not playing.
    if (!am || am->audioSourceOncePlay.size() <= kRunSoundEntry) return false;
    AudioSource* source = am->audioSourceOncePlay[kRunSoundEntry].get();
    return source && source->isPlaying();
}

}  // namespace

void ControlTrain::OnEnable() {
    if (SpawnPoint() <= 0) distanceTravelled = 0.0f;
    else distanceTravelled = trainPlayer ? kStationPlayer : kStationEnemy;
    // The cars are placed here because Update returns early at zero speed and would leave them at
    // their old places.
    SetPosFirst();
    // Copied once per enable; later changes to the other train's speed are not followed.
    if (controlTrainPlayer) speedMove = controlTrainPlayer->speedMove;
}

void ControlTrain::OnDisable() {
    speedMove = 0.0f;
    if (energy) {
        // The gauge's level is its y scale, so 0 shows it empty, and red is the texture that goes
        // with that level.
        energy->SetLocalScale(Vector3{1.0f, 0.0f, 1.0f});
        SetGaugeTexture(textureRed);
    }
    // Before the station the enemy train is not there yet: a revive must not show it.
    if (SpawnPoint() <= 0 && controlTrainPlayer) gameObject()->SetActive(false);
}

void ControlTrain::Update() {
    if (speedMove > 0.0f) {
        // The loss is a share of maxSpeed, not of the present speed: with a maxSpeed of 2 it is
        // 0.1 a second, so a speed of 1.5 lasts 15 s.
        speedMove -= maxSpeed * kDecayPerSecond * Time::deltaTime();
        if (energy && maxSpeed != 0.0f) energy->SetLocalScale(Vector3{1.0f, speedMove / maxSpeed, 1.0f});
        if (speedMove < 0.0f) speedMove = 0.0f;
    }
    if (speedMove <= 0.0f) {
        // Asking first keeps StopOther from being called on every frame of a standstill.
        if (RunSoundPlaying() && AudioManager::ins) AudioManager::ins->StopOther(PreConsts::AUDIO_TrainNormalRun);
        return;
    }
    // checkRotationWheel is true while the wheels are stopped, so they are switched only when the
    // speed crosses the threshold and not on every frame.
    if (speedMove <= kWheelsTurnAbove && !checkRotationWheel) {
        DisableWheel();
        checkRotationWheel = true;
    } else if (speedMove > kWheelsTurnAbove && checkRotationWheel) {
        EnableWheel();
        checkRotationWheel = false;
    }
    distanceTravelled += speedMove * Time::deltaTime();
    PlaceCarriages();
}

void ControlTrain::FixedUpdate() {
    if (!energy) return;
    const float s = energy->localScale().y;
    // A scale outside 0 to 1, as when speedMove is above maxSpeed, leaves the texture as it is.
    if (s < 0.0f || s > 1.0f) return;
    // Up to 0.2 is red, 0.5 is yellow, and 0.8 or more is green.
    if (s <= 0.2f) SetGaugeTexture(textureRed);
    else if (s < 0.8f) SetGaugeTexture(textureYellow);
    else SetGaugeTexture(textureGreen);
}

void ControlTrain::SetPosFirst() { PlaceCarriages(); }

// From the last carriage to the first: each keeps its height and its own tilt,
// and takes the track's position and heading at its distance.
void ControlTrain::PlaceCarriages() {
    if (!bezierPath) return;
    // The index is unsigned, so it is tested before it is lowered; an empty list gives no pass at
    // all.
    for (size_t n = toaTau.size(); n-- > 0;) {
        Transform* car = toaTau[n].get();
        // Car 0 sits at distanceTravelled itself. With an offset of -0.5 and a distance of 3, car
        // 2 sits at 2.
        const float d = distanceTravelled + offset * static_cast<float>(n);
        // Stored before the null test, so after the loop posNew holds the track point of car 0
        // even if that slot is empty.
        posNew = bezierPath->GetPointAtDistance(d);
        if (!car) continue;
        car->SetPosition(Vector3{posNew.x, car->position().y, posNew.z});
        const Vector3 own = car->eulerAngles();
        const Vector3 track = bezierPath->GetRotationAtDistance(d).eulerAngles();
        // Only the yaw comes from the track; pitch and roll stay the car's own.
        car->SetEulerAngles(Vector3{own.x, track.y, own.z});
    }
}

void ControlTrain::SetGaugeTexture(const std::shared_ptr<Texture>& texture) {
    if (!meshEnergy) return;
    if (auto m = meshEnergy->material(0)) m->mainTexture = texture;
}

void ControlTrain::EnableWheel() { SetWheels(true); }

void ControlTrain::DisableWheel() { SetWheels(false); }

// The spin animations and their visual managers are switched together, and empty slots in either
// list are skipped.
void ControlTrain::SetWheels(bool on) {
    for (const auto& spin : tweenAnimations)
        if (spin) spin->SetEnabled(on);
    for (const auto& visual : tweenVisuals)
        if (visual) visual->SetEnabled(on);
}

void RegisterControlTrain(Registry& r) {
    r.Component<ControlTrain>("ControlTrain")
        .Field("controlTrainPlayer", &ControlTrain::controlTrainPlayer)
        .Field("bezierPath", &ControlTrain::bezierPath)
        .Field("toaTau", &ControlTrain::toaTau)
        .Field("offset", &ControlTrain::offset)
        .Field("tweenAnimations", &ControlTrain::tweenAnimations)
        .Field("tweenVisuals", &ControlTrain::tweenVisuals)
        .Field("textureGreen", &ControlTrain::textureGreen)
        .Field("textureYellow", &ControlTrain::textureYellow)
        .Field("textureRed", &ControlTrain::textureRed)
        .Field("energy", &ControlTrain::energy)
        .Field("meshEnergy", &ControlTrain::meshEnergy)
        .Field("checkRotationWheel", &ControlTrain::checkRotationWheel)
        .Field("canChangeColorBtn", &ControlTrain::canChangeColorBtn)
        .Field("batteriesTrain", &ControlTrain::batteriesTrain)
        .Field("steeringWheelMap2s", &ControlTrain::steeringWheelMap2s)
        .Field("maxSpeed", &ControlTrain::maxSpeed)
        .Field("speedMove", &ControlTrain::speedMove)
        .Field("posNew", &ControlTrain::posNew)
        .Field("distanceTravelled", &ControlTrain::distanceTravelled)
        .Field("trainPlayer", &ControlTrain::trainPlayer)
        .Method("SetPosFirst", &ControlTrain::SetPosFirst)
        .Method("EnableWheel", &ControlTrain::EnableWheel)
        .Method("DisableWheel", &ControlTrain::DisableWheel);
}

}  // namespace game
