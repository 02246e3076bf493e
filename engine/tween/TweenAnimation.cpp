/*
 * Builds one tween from the component's fields, paused, and then decides when it plays. Start
 * makes it on the first frame unless DOPlay or DORestart has done so earlier, and created_ keeps
 * it from being made twice. A manager's request that comes too early waits in pending_; Start or
 * OnEnable takes it out and clears it, so it acts once.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/tween/ColorTargets.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenVisualManager.h"
#include "engine/tween/Tweens.h"

namespace eng {

namespace {
// The lambdas hold the bare component pointer. The tween is therefore keyed on that component, and
// the runner drops it once the component is destroyed, before calling them again.
Tween MakeColorTween(GameObject* go, TweenAnimationType type, Color endColor, float endAlpha, float duration) {
    Component* c = nullptr;
    const ColorTarget* k = nullptr;
    if (!ColorTargets::Find(go, c, k)) {
        Log::Warning("TweenAnimation on '" + go->name + "': no image, material or light to colour");
        return {};
    }
    auto get = [c, k] { return k->get(c); };
    auto set = [c, k](Color v) { k->set(c, v); };
    if (type == TweenAnimationType::Color) return Tweens::To(get, set, endColor, duration, c);
    // A fade reads the whole colour on each step and replaces just its alpha, so red, green and
    // blue changed by other code meanwhile are kept. With (1, 0.5, 0, 1) current and 0.4 due, it
    // writes (1, 0.5, 0, 0.4).
    return Tweens::To([get] { return get().a; },
                      [get, set](float a) {
                          Color v = get();
                          v.a = a;
                          set(v);
                      },
                      endAlpha, duration, c);
}

}  // namespace

void TweenAnimation::CreateTween() {
    // Set before the switch, so type None also counts as created and Start does not come back
    // here.
    created_ = true;
    Transform* t = transform();
    switch (animationType) {
        case TweenAnimationType::None: return;
        case TweenAnimationType::Move: tween_ = DOMove(t, endValueV3, duration); break;
        case TweenAnimationType::LocalMove: tween_ = DOLocalMove(t, endValueV3, duration); break;
        case TweenAnimationType::Rotate: tween_ = DORotate(t, endValueV3, duration, optionalRotationMode); break;
        case TweenAnimationType::LocalRotate:
            tween_ = DOLocalRotate(t, endValueV3, duration, optionalRotationMode);
            break;
        case TweenAnimationType::Scale: tween_ = DOScale(t, endValueV3, duration); break;
        case TweenAnimationType::Color:
        case TweenAnimationType::Fade:
            tween_ = MakeColorTween(gameObject(), animationType, endValueColor, endValueFloat, duration);
            break;
    }
    // The runner reads the start value on a later step, so isRelative set here is still in time
    // for it.
    tween_.SetDelay(delay)
        .SetEase(easeType)
        .SetLoops(loops, loopType)
        .SetUpdate(isIndependentUpdate)
        .SetRelative(isRelative)
        .SetAutoKill(autoKill);
    // A new TweenState has playing set. Without this pause the tween would run even with autoPlay
    // off.
    tween_.Pause();
}

// With no manager, play is allowed. A manager that is disabled holds back both autoPlay and the
// resume in OnEnable.
bool TweenAnimation::ManagerAllowsPlay() const {
    const auto* vm = gameObject()->GetComponent<TweenVisualManager>();
    return !vm || vm->isActiveAndEnabled();
}

// A waiting request plays the tween even when autoPlay is off or the manager disallows it.
void TweenAnimation::Start() {
    if (!created_) CreateTween();
    const TweenOnEnable request = pending_;
    pending_ = TweenOnEnable::None;
    if (request != TweenOnEnable::None || (autoPlay && ManagerAllowsPlay())) tween_.Play();
}

// A waiting request takes the place of the plain resume: a Restart parked while the component was
// disabled starts the tween over instead of continuing it.
void TweenAnimation::OnEnable() {
    if (!created_) return;  // the first frame makes and starts it
    const TweenOnEnable request = pending_;
    pending_ = TweenOnEnable::None;
    if (request != TweenOnEnable::None) Perform(request);
    else if (ManagerAllowsPlay()) DOPlay();
}

void TweenAnimation::OnDisable() { tween_.Pause(); }

// The tween is keyed on the transform or the coloured component, which can outlive this one, so it
// has to be killed explicitly.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

// A later request overwrites one still waiting, while None leaves it as it is.
void TweenAnimation::ApplyOnEnable(TweenOnEnable behaviour) {
    if (behaviour == TweenOnEnable::None) return;
    if (!created_ || !isActiveAndEnabled()) {
        pending_ = behaviour;  // applied when this component comes alive
        return;
    }
    Perform(behaviour);
}

void TweenAnimation::Perform(TweenOnEnable behaviour) {
    if (behaviour == TweenOnEnable::Restart) DORestart();
    if (behaviour == TweenOnEnable::Play) DOPlay();
}

void TweenAnimation::ApplyOnDisable(TweenOnDisable behaviour) {
    // Cleared whatever the behaviour, so a manager switched on and off again before this component
    // is live leaves nothing to play.
    pending_ = TweenOnEnable::None;
    if (behaviour == TweenOnDisable::Pause) DOPause();
    if (behaviour == TweenOnDisable::Rewind) DORewind();
}

void TweenAnimation::DOPlay() {
    if (!created_) CreateTween();
    tween_.Play();
}

void TweenAnimation::DOPause() { tween_.Pause(); }

// Rebuilding matters for relative tweens: one that moved x from 0 to 1 and killed itself goes from
// 1 to 2 when restarted.
void TweenAnimation::DORestart() {
    // A finished tween that killed itself is made again from the current values.
    if (!created_ || !tween_.IsActive()) CreateTween();
    tween_.Restart();
}

void TweenAnimation::DORewind() { tween_.Rewind(); }

// Clearing created_ makes the next DOPlay or DORestart build a new tween from the fields as they
// are then.
void TweenAnimation::DOKill() {
    tween_.Kill();
    created_ = false;
}

void RegisterTweenAnimation(Registry& r) {
    r.Enum<TweenAnimationType>("TweenAnimationType", ENG_ENUM_NAMES(TweenAnimationType, ENG_TWEEN_ANIMATION_TYPES));
    std::vector<std::pair<std::string, int>> eases;
    // Relies on the Ease values running without gaps from Unset to InOutBack; one added after
    // InOutBack would not be registered.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBack); ++e)
        eases.emplace_back(std::string(EaseName(static_cast<Ease>(e))), e);
    r.Enum<Ease>("Ease", std::move(eases));
    // The numbers here and for RotateMode are written by hand and must match the enums.
    r.Enum<LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}});
    r.Enum<RotateMode>("RotateMode", {{"Fast", 0}, {"FastBeyond360", 1}});
    r.Component<TweenAnimation>("TweenAnimation")
        .Field("animationType", &TweenAnimation::animationType)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("easeType", &TweenAnimation::easeType)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isIndependentUpdate", &TweenAnimation::isIndependentUpdate)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("endValueV3", &TweenAnimation::endValueV3)
        .Field("endValueFloat", &TweenAnimation::endValueFloat)
        .Field("endValueColor", &TweenAnimation::endValueColor)
        .Field("optionalRotationMode", &TweenAnimation::optionalRotationMode)
        .Method("DOPlay", &TweenAnimation::DOPlay)
        .Method("DOPause", &TweenAnimation::DOPause)
        .Method("DORestart", &TweenAnimation::DORestart)
        .Method("DORewind", &TweenAnimation::DORewind)
        .Method("DOKill", &TweenAnimation::DOKill);
}

}  // namespace eng
