#pragma once
// Easing curves: each maps normalised time 0..1 to progress, 0 at 0 and 1 at 1
// (the back curves overshoot on the way). `Unset` stands for "no easing named",
// which resolves to the project default.
#include <string_view>

namespace eng {

enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

// Out-quad: it settles softly without overshooting, which suits the doors, lifts
// and UI moves that name no curve.
inline constexpr Ease kProjectDefaultEase = Ease::OutQuad;

// The standard overshoot of the back curves (about 10% past the end).
inline constexpr float kBackOvershoot = 1.70158f;

// Progress at normalised time t (clamped to 0..1). `Unset` uses `fallback`.
float Evaluate(Ease ease, float t, Ease fallback = kProjectDefaultEase);

// Content names the curves as "Linear", "InQuad", "OutBack", ... ("Unset" or ""
// for the default). Returns false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace eng
