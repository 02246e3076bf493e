/*
 * Builds one tween from the configured fields and controls it through the component's life.
 * CreateTween makes it lazily and leaves it paused; Start, OnEnable or one of the DO methods then
 * sets it going. A request from DOTweenVisualManager that comes too early waits in pending_ until
 * Start or OnEnable takes it. The created_ flag says whether the build step has run, not whether
 * the tween is still active.
 */
#include "engine/tween/DOTweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/tween/ColorTargets.h"
#include "engine/tween/DOTweenVisualManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace eng {

namespace {
// Serves both Color and Fade, on whichever colour kind ColorTargets finds first. When there is
// none, it logs a warning and returns an empty Tween.
Tween MakeColorTween(GameObject* go, DOTweenAnimationType type, Color endColor, float endAlpha, float duration) {
    Component* c = nullptr;
    const ColorTarget* k = nullptr;
    if (!ColorTargets::Find(go, c, k)) {
        Log::Warning("DOTweenAnimation on '" + go->name + "': no image, material or light to colour");
        return {};
    }
    // Both lambdas keep the component pointer and a pointer into the ColorTargets list, so both
    // must stay in place for as long as the tween uses them.
    auto get = [c, k] { return k->get(c); };
    auto set = [c, k](Color v) { k->set(c, v); };
    if (type == DOTweenAnimationType::Color) return Tweens::To(get, set, endColor, duration, c);
    // A fade drives alpha alone. The setter reads the colour afresh at each step, so red, green
    // and blue changed by other code meanwhile are kept: at alpha 0.25 it writes the current
    // colour with only a replaced.
    return Tweens::To([get] { return get().a; },
                      [get, set](float a) {
                          Color v = get();
                          v.a = a;
                          set(v);
                      },
                      endAlpha, duration, c);
}

}  // namespace

void DOTweenAnimation::CreateTween() {
    // Set before the switch so that type None, which returns early, also counts as built and is
    // not tried again on each call.
    created_ = true;
    Transform* t = transform();
    switch (animationType) {
        case DOTweenAnimationType::None: return;
        case DOTweenAnimationType::Move: tween_ = DOMove(t, endValueV3, duration); break;
        case DOTweenAnimationType::LocalMove: tween_ = DOLocalMove(t, endValueV3, duration); break;
        case DOTweenAnimationType::Rotate: tween_ = DORotate(t, endValueV3, duration, optionalRotationMode); break;
        case DOTweenAnimationType::LocalRotate:
            tween_ = DOLocalRotate(t, endValueV3, duration, optionalRotationMode);
            break;
        case DOTweenAnimationType::Scale: tween_ = DOScale(t, endValueV3, duration); break;
        case DOTweenAnimationType::Color:
        case DOTweenAnimationType::Fade:
            tween_ = MakeColorTween(gameObject(), animationType, endValueColor, endValueFloat, duration);
            break;
    }
    // Applied to every kind alike, after the switch has chosen the tween.
    tween_.SetDelay(delay)
        .SetEase(easeType)
        .SetLoops(loops, loopType)
        .SetUpdate(isIndependentUpdate)
        .SetRelative(isRelative)
        .SetAutoKill(autoKill);
    // Building must not start the motion; each caller decides whether to play.
    tween_.Pause();
}

// An object without a manager is free to play. With one, the manager has to be active and enabled.
bool DOTweenAnimation::ManagerAllowsPlay() const {
    const auto* vm = gameObject()->GetComponent<DOTweenVisualManager>();
    return !vm || vm->isActiveAndEnabled();
}

void DOTweenAnimation::Start() {
    if (!created_) CreateTween();
    // Taken and cleared before use, so a request is acted on once and not again at the next
    // enable.
    const DOTweenOnEnable request = pending_;
    pending_ = DOTweenOnEnable::None;
    // A waiting request outranks both autoPlay and the manager check. Play and Restart are treated
    // alike here; both just play.
    if (request != DOTweenOnEnable::None || (autoPlay && ManagerAllowsPlay())) tween_.Play();
}

void DOTweenAnimation::OnEnable() {
    if (!created_) return;  // the first frame makes and starts it
    const DOTweenOnEnable request = pending_;
    pending_ = DOTweenOnEnable::None;
    // On a later enable the waiting request goes first. Without one the tween resumes if the
    // manager allows it, and autoPlay is not consulted.
    if (request != DOTweenOnEnable::None)
        Perform(request);
    else if (ManagerAllowsPlay())
        DOPlay();
}

// Only pauses, so OnEnable can carry on with the same tween.
void DOTweenAnimation::OnDisable() { tween_.Pause(); }

// Ends the tween with the component, since its setters would otherwise go on using an object that
// is going away.
void DOTweenAnimation::OnDestroy() { tween_.Kill(); }

void DOTweenAnimation::ApplyOnEnable(DOTweenOnEnable behaviour) {
    if (behaviour == DOTweenOnEnable::None) return;
    // If the manager is enabled before this component's Start, created_ is still false: a Play
    // request is stored, and Start then plays even with autoPlay off.
    if (!created_ || !isActiveAndEnabled()) {
        pending_ = behaviour;  // applied when this component comes alive
        return;
    }
    Perform(behaviour);
}

void DOTweenAnimation::Perform(DOTweenOnEnable behaviour) {
    if (behaviour == DOTweenOnEnable::Restart) DORestart();
    if (behaviour == DOTweenOnEnable::Play) DOPlay();
}

void DOTweenAnimation::ApplyOnDisable(DOTweenOnDisable behaviour) {
    // Drops a request that is still waiting, so an animation does not start later on behalf of a
    // manager that has since been switched off.
    pending_ = DOTweenOnEnable::None;
    if (behaviour == DOTweenOnDisable::Pause) DOPause();
    if (behaviour == DOTweenOnDisable::Rewind) DORewind();
}

// Builds the tween only if that has not been done. Unlike DORestart, it does not replace one that
// has already ended.
void DOTweenAnimation::DOPlay() {
    if (!created_) CreateTween();
    tween_.Play();
}

void DOTweenAnimation::DOPause() { tween_.Pause(); }

void DOTweenAnimation::DORestart() {
    // A finished tween that killed itself is made again from the current values.
    if (!created_ || !tween_.IsActive()) CreateTween();
    tween_.Restart();
}

void DOTweenAnimation::DORewind() { tween_.Rewind(); }

// Clearing created_ makes the next DOPlay or DORestart build a new tween from the fields as they
// are then. Until that happens OnEnable does nothing and manager requests are held back.
void DOTweenAnimation::DOKill() {
    tween_.Kill();
    created_ = false;
}

// Makes the enums, fields and methods reachable by name. The enum numbers are written by hand, so
// they must be kept equal to the enumerators' values.
ENG_REGISTER(DOTweenAnimation) {
    auto& r = Registry::Get();
    r.Enum<DOTweenAnimationType>("DOTweenAnimationType", {{"None", 0}, {"Move", 1}, {"LocalMove", 2}, {"Rotate", 3},
                                                          {"LocalRotate", 4}, {"Scale", 5}, {"Color", 6}, {"Fade", 7}});
    std::vector<std::pair<std::string, int>> eases;
    // Walks the enum by number, which relies on its values being contiguous with Unset first and
    // InOutBack last. An ease added after InOutBack needs this bound moved as well as an entry in
    // the table behind EaseName.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBack); ++e)
        eases.emplace_back(std::string(EaseName(static_cast<Ease>(e))), e);
    r.Enum<Ease>("Ease", std::move(eases));
    r.Enum<LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}});
    r.Enum<RotateMode>("RotateMode", {{"Fast", 0}, {"FastBeyond360", 1}});
    r.Component<DOTweenAnimation>("DOTweenAnimation")
        .Field("animationType", &DOTweenAnimation::animationType)
        .Field("duration", &DOTweenAnimation::duration)
        .Field("delay", &DOTweenAnimation::delay)
        .Field("easeType", &DOTweenAnimation::easeType)
        .Field("loops", &DOTweenAnimation::loops)
        .Field("loopType", &DOTweenAnimation::loopType)
        .Field("isRelative", &DOTweenAnimation::isRelative)
        .Field("isIndependentUpdate", &DOTweenAnimation::isIndependentUpdate)
        .Field("autoPlay", &DOTweenAnimation::autoPlay)
        .Field("autoKill", &DOTweenAnimation::autoKill)
        .Field("endValueV3", &DOTweenAnimation::endValueV3)
        .Field("endValueFloat", &DOTweenAnimation::endValueFloat)
        .Field("endValueColor", &DOTweenAnimation::endValueColor)
        .Field("optionalRotationMode", &DOTweenAnimation::optionalRotationMode)
        .Method("DOPlay", &DOTweenAnimation::DOPlay)
        .Method("DOPause", &DOTweenAnimation::DOPause)
        .Method("DORestart", &DOTweenAnimation::DORestart)
        .Method("DORewind", &DOTweenAnimation::DORewind)
        .Method("DOKill", &DOTweenAnimation::DOKill);
}

}  // namespace eng
