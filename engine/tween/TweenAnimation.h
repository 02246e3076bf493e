#pragma once
// A tween set up in content on the object it animates: what to animate, the end
// value, duration, delay, easing, loops and update mode. It is made on the
// component's first frame and played then when autoPlay is set; disabling the
// component (or deactivating its object) pauses it and enabling resumes it. A
// TweenVisualManager on the same object decides instead whether a later
// enable resumes or restarts it.
#include "engine/core/Component.h"
#include "engine/core/EnumList.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/LoopTiming.h"
#include "engine/tween/Tween.h"

namespace eng {

#define ENG_TWEEN_ANIMATION_TYPES(X) X(None) X(Move) X(LocalMove) X(Rotate) X(LocalRotate) X(Scale) X(Color) X(Fade)
#define ENG_TWEEN_ON_ENABLE(X) X(None) X(Play) X(Restart)
#define ENG_TWEEN_ON_DISABLE(X) X(None) X(Pause) X(Rewind)
enum class TweenAnimationType { ENG_TWEEN_ANIMATION_TYPES(ENG_ENUM_VALUE) };
enum class TweenOnEnable { ENG_TWEEN_ON_ENABLE(ENG_ENUM_VALUE) };
enum class TweenOnDisable { ENG_TWEEN_ON_DISABLE(ENG_ENUM_VALUE) };

class TweenAnimation : public Component {
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Unset;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isIndependentUpdate = false;  // real time
    bool autoPlay = true;
    bool autoKill = true;
    Vector3 endValueV3{};
    float endValueFloat = 0.0f;
    Color endValueColor = Color::white();
    RotateMode optionalRotationMode = RotateMode::Fast;

    void DOPlay();
    void DOPause();
    void DORestart();
    void DORewind();
    void DOKill();
    const Tween& tween() const { return tween_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The visual manager's enable and disable (applied now, or when this
    // component next becomes live).
    void ApplyOnEnable(TweenOnEnable behaviour);
    void ApplyOnDisable(TweenOnDisable behaviour);

private:
    void CreateTween();
    bool ManagerAllowsPlay() const;
    void Perform(TweenOnEnable behaviour);

    Tween tween_;
    bool created_ = false;
    TweenOnEnable pending_ = TweenOnEnable::None;
};

}  // namespace eng
