/*
 * Drives one wheel of the ring from pick to hand-over. SteeringWheel spends the wheel and raises
 * the trains' speed at once through ActiveSteeringW, then turns the model for a second. When that
 * tween completes, AfterTurn decides whether the next wheel, the first one or none is armed.
 */
#include "game/items/SteeringWheelMap2.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/enemies/KangarooSupport.h"
#include "game/flow/GameController.h"
#include "game/items/ItemSupport.h"
#include "game/minigames/ControlTrain.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {

constexpr float kTurn = 1.0f;
constexpr size_t kIndicatorSlot = 0;
constexpr size_t kRunSoundEntry = 24;

// Entry 24 exists only when the list holds at least 25 sources. A missing manager or source reads
// as not playing, so the caller still asks for the sound.
bool RunSoundPlaying() {
    AudioManager* am = AudioManager::ins;
    if (!am || am->audioSourceOncePlay.size() <= kRunSoundEntry) return false;
    AudioSource* source = am->audioSourceOncePlay[kRunSoundEntry].get();
    return source && source->isPlaying();
}

void Arm(Items* wheel) {
    if (!wheel) return;
    wheel->gameObject()->SetTag(kItemsTag);
    SetIndicator(wheel->changeColorElevator.get(), kIndicatorSlot, wheel->textureRed);
}

}  // namespace

void SteeringWheelMap2::SterWheelMap2() { SteeringWheel(); }

void SteeringWheelMap2::SteeringWheel() {
    GameController* gc = GameController::ins;
    // Nobody jumps off a running train.
    if (gc && gc->playerMovement && gc->playerMovement->jumpHeight > 0.0f) gc->playerMovement->jumpHeight = 0.0f;
    // After the station the kangaroo comes back for the rest of the ride.
    if (gc && gc->vtSpawnAgain > 0 && kangaroo && !kangaroo->activeSelf())
        kangaroo::ReturnAt(kangaroo.get(), posKangaroo.get());
    ActiveSteeringW();
    // The callback runs a second later, so it tests this handle before touching the wheel.
    Ref<SteeringWheelMap2> self(this);
    DOLocalRotate(steeringWheel.get(), Vector3{0.0f, 0.0f, -360.0f}, kTurn, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->AfterTurn();
        });
    // The running sound goes on across wheels, so it is started only when it is not already heard.
    if (!RunSoundPlaying()) PlaySound("TrainNormalRun");
}

void SteeringWheelMap2::ActiveSteeringW() {
    PlaySound("ClickButton3D");
    PlaySound("StreeringWheel");
    SetIndicator(changeColorElevator.get(), kIndicatorSlot, textureGreen);
    gameObject()->SetTag(kUntaggedTag);
    // A ring with no wheels listed counts as this one wheel.
    const float shares = static_cast<float>(std::max<size_t>(btnCircle.size(), 1));
    for (const auto& train : controlTrains)
        if (train) train->speedMove = std::min(train->maxSpeed, train->speedMove + train->maxSpeed / shares);
}

void SteeringWheelMap2::AfterTurn() {
    StopSound("StreeringWheel");
    // Only the first train is asked. While its flag is set the ring stops here: this wheel stays
    // untagged and no other is armed.
    if (!controlTrains.empty() && controlTrains[0] && controlTrains[0]->canChangeColorBtn) return;
    if (btnNext) {
        btnNext->SetTag(kItemsTag);
        if (Items* next = btnNext->GetComponent<Items>())
            SetIndicator(next->changeColorElevator.get(), kIndicatorSlot, next->textureRed);
        return;
    }
    RearmRing();
}

// Clears every listed wheel before arming the first, so no other wheel of the ring stays tagged or
// green. An empty list arms nothing.
void SteeringWheelMap2::RearmRing() {
    for (const auto& wheel : btnCircle) {
        if (!wheel) continue;
        wheel->gameObject()->SetTag(kUntaggedTag);
        SetIndicator(wheel->changeColorElevator.get(), kIndicatorSlot, wheel->textureBlack);
    }
    if (!btnCircle.empty()) Arm(btnCircle[0].get());
}

// ActiveSteeringW is also reachable by name. Called alone, it speeds the trains up and spends the
// wheel, but neither turns the model nor arms a next wheel.
void RegisterSteeringWheelMap2(Registry& r) {
    r.Component<SteeringWheelMap2>("SteeringWheelMap2")
        .Base<Items>()
        .Field("controlTrains", &SteeringWheelMap2::controlTrains)
        .Field("btnCircle", &SteeringWheelMap2::btnCircle)
        .Field("btnNext", &SteeringWheelMap2::btnNext)
        .Field("steeringWheel", &SteeringWheelMap2::steeringWheel)
        .Field("kangaroo", &SteeringWheelMap2::kangaroo)
        .Field("posKangaroo", &SteeringWheelMap2::posKangaroo)
        .Field("count", &SteeringWheelMap2::count)
        .Method("ActiveSteeringW", &SteeringWheelMap2::ActiveSteeringW);
}

}  // namespace game
