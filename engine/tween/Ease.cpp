/*
 * Maps linear progress to eased progress and converts between eases and their names. Evaluate
 * clamps its input, settles an unset ease and hands over to one small function per curve family.
 * Those helpers count on the clamped range and do not check it themselves. ParseEase and EaseName
 * share one table, so the two directions agree.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace eng {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;

// Repeated multiplication suits the small whole exponents used here, 2 to 5.
float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
// The in-out and out forms of every power curve come from its in form.
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// Each half is a curve at half size, and they meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.25 =
// 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOutPow(float t, int n) { return t < 0.5f ? 0.5f * Pow(2.0f * t, n) : 1.0f - 0.5f * Pow(2.0f - 2.0f * t, n); }

// The formula alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
// OutExpo pins its end for the same reason.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
    // Both ends need pinning here; in the middle either half gives 0.5.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
}

// An arc of a circle. It needs t within 0 to 1, as a larger value would take the root of a
// negative number.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) { return t < 0.5f ? 0.5f * InCirc(2.0f * t) : 0.5f + 0.5f * OutCirc(2.0f * t - 1.0f); }

// Dips below 0 early on before rising to 1, so the eased value leaves the 0 to 1 range. OutBack
// mirrors this and goes above 1.
float InBack(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float OutBack(float t) { return 1.0f - InBack(1.0f - t); }
float InOutBack(float t) {
    // The in-out form scales the overshoot so each half overshoots by the same ~10%.
    constexpr float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((s + 1.0f) * u - s);
    }
    // Runs from -1 to 0 over the second half. At t = 0.5 it is -1, giving 0.5 * (-1 + 2) = 0.5,
    // the same value the first half ends on.
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// The size is spelled out, so it has to grow with the list. If it were larger than the list, the
// spare entries would have empty names.
constexpr std::array<std::pair<std::string_view, Ease>, 26> kNames{{
    {"Unset", Ease::Unset},       {"Linear", Ease::Linear},         {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},   {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},   {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},   {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},   {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},   {"InOutBack", Ease::InOutBack},
}};

}  // namespace

// Progress outside 0 to 1 is held at the nearer end. The result is not clamped, because the back
// curves need to overshoot.
float Evaluate(Ease ease, float t, Ease fallback) {
    t = Mathf::Clamp01(t);
    // An unset ease takes the caller's fallback, and the project default when that is unset too.
    if (ease == Ease::Unset) ease = fallback == Ease::Unset ? kProjectDefaultEase : fallback;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(Mathf::PI * t));
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutBack: return InOutBack(t);
    }
    // Reached only by a number outside the enum, which is treated as linear.
    return t;
}

// The match is exact, including case. An empty name counts as Unset and succeeds; an unknown name
// returns false and leaves out untouched.
bool ParseEase(std::string_view name, Ease& out) {
    if (name.empty()) {
        out = Ease::Unset;
        return true;
    }
    for (const auto& [n, e] : kNames) {
        if (n == name) {
            out = e;
            return true;
        }
    }
    return false;
}

// The view points at a string literal, so it stays valid for the whole run. A value not in the
// table is reported as "Unset".
std::string_view EaseName(Ease ease) {
    for (const auto& [n, e] : kNames)
        if (e == ease) return n;
    return "Unset";
}

}  // namespace eng
