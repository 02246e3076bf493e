/*
 * Runs a rest-then-blow coroutine that spins the blades, shows the wind and raises a flag on the
 * wind zone. The zone reads that flag in its own trigger callbacks and does the pushing, so
 * nothing here touches the player. Enabling starts the rhythm only when playFan is set; otherwise
 * SpawnWind has to be called.
 */
#include "game/minigames/Fan.h"

#include "engine/tween/TransformTweens.h"
#include "game/minigames/FanAddForce.h"
#include "game/minigames/MiniGameSupport.h"

namespace game {

namespace {
// One turn per second lets the loop count be timePlay itself: 4 gives four turns, while 4.5 is cut
// to four and the blades stop half a second before the wind.
constexpr float kTurnTime = 1.0f;
}  // namespace

void Fan::OnEnable() {
    if (playFan) SpawnWind();
}

void Fan::OnDisable() { ShowIfSet(vfxWind.get(), false); }

void Fan::SpawnWind() {
    if (fanAddForce) fanAddForce->gameObject()->SetActive(true);
    StartCoroutine(IeWindCycle());
}

Sequence Fan::IeWindCycle() {
    if (!gameObject()->activeInHierarchy()) co_return;
    co_await WaitSeconds{timeStop};
    for (;;) {
        // Whole turns only: a fractional blow time still spins a whole number of times.
        if (rotationObj)
            DOLocalRotate(rotationObj.get(), Vector3{0, 0, 360}, kTurnTime, RotateMode::FastBeyond360)
                .SetEase(Ease::Linear)
                .SetLoops(static_cast<int>(timePlay), LoopType::Restart);
        Blow(true);
        co_await WaitSeconds{timePlay};
        Blow(false);
        if (!gameObject()->activeInHierarchy()) co_return;
        co_await WaitSeconds{timeStop};
    }
}

void Fan::Blow(bool on) {
    ShowIfSet(vfxWind.get(), on);
    if (fanAddForce) fanAddForce->checkSoundFan = on;
}

void RegisterFan(Registry& r) {
    r.Component<Fan>("Fan")
        .Field("fanAddForce", &Fan::fanAddForce)
        .Field("vfxWind", &Fan::vfxWind)
        .Field("rotationObj", &Fan::rotationObj)
        .Field("timePlay", &Fan::timePlay)
        .Field("timeStop", &Fan::timeStop)
        .Field("playFan", &Fan::playFan)
        .Method("SpawnWind", &Fan::SpawnWind);
}

}  // namespace game
