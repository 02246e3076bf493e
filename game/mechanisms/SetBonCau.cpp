/*
 * Swings its object between local yaw 0 and 180 in an endless coroutine started on each enable.
 */
#include "game/mechanisms/SetBonCau.h"

#include "engine/tween/TransformTweens.h"

namespace game {

namespace {
constexpr float kTurn = 0.5f;
constexpr float kHold = 10.0f;
}  // namespace

void SetBonCau::OnEnable() { StartCoroutine(IeTurn()); }

Sequence SetBonCau::IeTurn() {
    for (;;) {
        DOLocalRotate(transform(), Vector3{0.0f, 0.0f, 0.0f}, kTurn);
        // The wait starts together with the 0.5 s turn, which leaves about 9.5 s at rest.
        co_await WaitSeconds{kHold};
        DOLocalRotate(transform(), Vector3{0.0f, 180.0f, 0.0f}, kTurn);
        co_await WaitSeconds{kHold};
    }
}

void RegisterSetBonCau(Registry& r) { r.Component<SetBonCau>("SetBonCau"); }

}  // namespace game
