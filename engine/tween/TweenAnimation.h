#pragma once
// A tween set up in content on the object it animates: what to animate, the end
// value, duration, delay, easing, loops and update mode. It is made on the
// component's first frame and played then when autoPlay is set; disabling the
// component (or deactivating its object) pauses it and enabling resumes it. A
// TweenVisualManager on the same object decides instead whether a later
// enable resumes or restarts it.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/LoopTiming.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class TweenAnimationType { None, Move, LocalMove, Rotate, LocalRotate, Scale, Color, Fade };
enum class TweenOnEnable { None, Play, Restart };
enum class TweenOnDisable { None, Pause, Rewind };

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
