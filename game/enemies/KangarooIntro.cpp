/*
 * Plays a scripted scene as a chain: a coroutine hops along the points, then the hatch opens, the
 * stick is laid down and the kangaroo leaves, each step launched from the completion of a tween in
 * the one before. The callbacks hold a Ref to the component and test it before going on. Disabling
 * the component kills the tweens on the three transforms the scene moves.
 */
#include "game/enemies/KangarooIntro.h"

#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/KangarooSupport.h"

namespace game {

namespace {
// The next turn starts while the 1 s hop still runs.
constexpr kangaroo::HopPace kPace{0.5f, 0.7f};
constexpr float kHatchTime = 1.5f;
constexpr float kHatchShutDelay = 3.0f;
constexpr float kStickTime = 1.0f;
}  // namespace

void KangarooIntro::OnEnable() { StartCoroutine(IeKangarooMove()); }

void KangarooIntro::OnDisable() {
    Tweens::Kill(transform());
    Tweens::Kill(kinhIntro.get());
    Tweens::Kill(gaykangaroo.get());
}

void KangarooIntro::KangarooMove() { StartCoroutine(IeKangarooMove()); }

Sequence KangarooIntro::IeKangarooMove() {
    // Returns 0.7 s after the last hop is launched, so the hatch step begins 0.3 s before that 1 s
    // hop ends.
    co_await kangaroo::HopAlong(transform(), posMoveKangaroo, anim.get(), kPace);
    OpenHatch();
}

void KangarooIntro::OpenHatch() {
    if (anim) anim->SetBool("Run", false);
    DOLocalRotate(transform(), {0, -90, 0}, 0.3f);
    kangaroo::PlaySound("OpenDoor");
    Ref<KangarooIntro> self(this);
    DOLocalRotate(kinhIntro.get(), {0, 110, 0}, kHatchTime).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->LayStick();
    });
}

void KangarooIntro::LayStick() {
    // Without the stick or its resting point the chain ends here and the exits are not played.
    if (!gaykangaroo || !posMoveGayKangaroo) return;
    // Reparented first, because the local position and rotation below are then applied relative to
    // the new parent.
    gaykangaroo->SetParent(parentKinh.get());
    DOLocalMove(gaykangaroo.get(), posMoveGayKangaroo->localPosition(), kStickTime).SetEase(Ease::Linear);
    Ref<KangarooIntro> self(this);
    // Turn and move both last kStickTime, so the turn's completion stands for the end of both.
    DOLocalRotate(gaykangaroo.get(), {0, 180, 0}, kStickTime).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->LeaveByExits();
    });
}

void KangarooIntro::LeaveByExits() {
    if (posMoveKangarooEndIntro.size() < 2) return;
    Ref<KangarooIntro> self(this);
    kangaroo::FacePoint(transform(), posMoveKangarooEndIntro[0].get()).OnComplete([self] {
        if (!self) return;
        Transform* exit0 = self->posMoveKangarooEndIntro[0].get();
        // "Run" stays on after this hop because the second follows at once; that one uses the
        // default and switches it off.
        kangaroo::HopTo(self->transform(), exit0, self->anim.get(), false).OnComplete([self] {
            if (!self) return;
            kangaroo::PlaySound("OpenDoor");
            kangaroo::HopTo(self->transform(), self->posMoveKangarooEndIntro[1].get(), self->anim.get());
        });
    });
    // Runs beside the exit, not after it: the turn and two hops take 0.5 + 1 + 1 = 2.5 s, the
    // hatch starts to shut at 3 s and is closed at 4.5 s.
    DOLocalRotate(kinhIntro.get(), {0, 0, 0}, kHatchTime).SetDelay(kHatchShutDelay).SetEase(Ease::Linear);
}

void RegisterKangarooIntro(Registry& r) {
    r.Component<KangarooIntro>("KangarooIntro")
        .Field("anim", &KangarooIntro::anim)
        .Field("posMoveKangaroo", &KangarooIntro::posMoveKangaroo)
        .Field("posMoveKangarooEndIntro", &KangarooIntro::posMoveKangarooEndIntro)
        .Field("kinhIntro", &KangarooIntro::kinhIntro)
        .Field("parentKinh", &KangarooIntro::parentKinh)
        .Field("gaykangaroo", &KangarooIntro::gaykangaroo)
        .Field("posMoveGayKangaroo", &KangarooIntro::posMoveGayKangaroo)
        .Method("KangarooMove", &KangarooIntro::KangarooMove);
}

}  // namespace game
