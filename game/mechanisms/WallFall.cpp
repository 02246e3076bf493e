/*
 * Moves a plate between two places in an endless chain of tweens. OnEnable puts it at the raised
 * place and a coroutine waits timeFall seconds once. From then on each tween's completion starts
 * the next, and the last one calls Cycle again, so a round takes 7.5 s.
 */
#include "game/mechanisms/WallFall.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kRaisedHold = 3.0f;
constexpr float kShake = 1.0f;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;
constexpr float kFall = 1.0f;
constexpr float kLoweredHold = 2.0f;
constexpr float kRise = 0.5f;
}  // namespace

// Returns false, with both outputs untouched, if fewer than two places are listed or either is
// unset. The positions are local to each marker's parent and are applied in the plate's own parent
// space.
bool WallFall::Places(Vector3& lowered, Vector3& raised) const {
    if (posMove.size() < 2 || !posMove[0] || !posMove[1]) return false;
    lowered = posMove[0]->localPosition();
    raised = posMove[1]->localPosition();
    return true;
}

void WallFall::OnEnable() {
    // The cycle is a chain of tweens, which a switch-off does not stop: start afresh.
    Tweens::Kill(transform());
    Vector3 lowered, raised;
    if (!Places(lowered, raised)) return;
    transform()->SetLocalPosition(raised);
    StartCoroutine(IeFirstWait());
}

Sequence WallFall::IeFirstWait() {
    co_await WaitSeconds{static_cast<float>(timeFall)};
    Cycle();
}

void WallFall::Cycle() {
    Vector3 lowered, raised;
    // The places are read again each round, so a moved marker counts from the next round on; if
    // one is gone, the cycle ends here.
    if (!Places(lowered, raised)) return;
    Transform* plate = transform();
    Ref<WallFall> self(this);
    // The plate already stands at the raised place, so this move covers no distance and serves as
    // the 3 s hold.
    DOLocalMove(plate, raised, kRaisedHold).SetEase(Ease::Linear).OnComplete([self, plate, lowered, raised] {
        // The object may be gone by the time a step ends, so each callback tests self before it
        // touches the plate pointer.
        if (!self) return;
        DOShakeScale(plate, kShake, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
            .SetEase(Ease::Linear)
            .OnComplete([self, plate, lowered, raised] {
                if (!self) return;
                DOLocalMove(plate, lowered, kFall).SetEase(Ease::Linear).OnComplete([self, plate, raised] {
                    if (!self) return;
                    // The delay is the 2 s rest at the lowered place; the rise itself starts after
                    // it.
                    DOLocalMove(plate, raised, kRise).SetDelay(kLoweredHold).SetEase(Ease::Linear).OnComplete([self] {
                        if (self) self->Cycle();
                    });
                });
            });
    });
}

void WallFall::MoveJumpPlate() {}

void RegisterWallFall(Registry& r) {
    r.Component<WallFall>("WallFall")
        .Field("posMove", &WallFall::posMove)
        .Field("timeFall", &WallFall::timeFall)
        .Method("MoveJumpPlate", &WallFall::MoveJumpPlate);
}

}  // namespace game
