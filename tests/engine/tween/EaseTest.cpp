/*
 * Checks the easing curves as pure functions of normalised time, without a world or running
 * tweens. One table groups each in, out and in-out variant, and the tests loop over it to check
 * end points, mirror symmetry, monotonic rise and the round trip through names. Fixed sample
 * values and the depth of the back curves' overshoot pin down what symmetry alone would let
 * through.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace eng;

namespace {

struct Family {
    Ease in, out, inOut;
};
const Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}, {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint}, {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
};

std::string Name(Ease e) { return std::string(EaseName(e)); }

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const auto& f : kFamilies) {
        for (Ease e : {f.in, f.out, f.inOut}) {
            EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f) << Name(e);
            EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f) << Name(e);
            // Time outside 0..1 is clamped, so a late update never overshoots the end.
            EXPECT_NEAR(Evaluate(e, 1.5f), 1.0f, 1e-6f) << Name(e);
            EXPECT_NEAR(Evaluate(e, -0.5f), 0.0f, 1e-6f) << Name(e);
        }
    }
    // Linear has no in, out and in-out variants, so the table leaves it out and it is checked
    // here.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.37f), 0.37f);
}

TEST(Ease, OutAndInOutMirrorTheInCurve) {
    for (const auto& f : kFamilies) {
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            // An out curve is its in curve turned half a turn about the centre. For quad at t =
            // 0.25 that gives 1 - 0.75 * 0.75 = 0.4375.
            EXPECT_NEAR(Evaluate(f.out, t), 1.0f - Evaluate(f.in, 1.0f - t), 2e-3f) << Name(f.out) << " t=" << t;
            if (f.in == Ease::InBack) continue;  // its in-out form has its own overshoot
            // The first half runs the in curve at double speed and half height, the second half
            // mirrors it. Quad at t = 0.75 gives 1 - 0.5 * 0.25 = 0.875.
            const float half =
                t < 0.5f ? 0.5f * Evaluate(f.in, 2.0f * t) : 1.0f - 0.5f * Evaluate(f.in, 2.0f - 2.0f * t);
            EXPECT_NEAR(Evaluate(f.inOut, t), half, 2e-3f) << Name(f.inOut) << " t=" << t;
        }
    }
}

TEST(Ease, CurvesHaveTheirKnownShapes) {
    struct Case {
        Ease e;
        float t, v;
    };
    // Expected values come from the closed forms: InExpo at 0.5 is 2^(10 * 0.5 - 10) = 0.03125,
    // and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.785398f)},
        {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.e, c.t), c.v, 1e-4f) << Name(c.e) << " t=" << c.t;

    // Everything but the back curves rises monotonically and stays within 0..1.
    for (const auto& f : kFamilies) {
        if (f.in == Ease::InBack) continue;
        for (Ease e : {f.in, f.out, f.inOut}) {
            float prev = 0.0f;
            for (int i = 1; i <= 100; ++i) {
                const float v = Evaluate(e, i / 100.0f);
                // Comparing with the previous sample proves the rise. Starting prev at 0 also
                // makes the first sample enforce the lower bound.
                EXPECT_GE(v, prev - 1e-6f) << Name(e) << " at " << i;
                EXPECT_LE(v, 1.0f + 1e-6f) << Name(e);
                prev = v;
            }
        }
    }
}

TEST(Ease, BackCurvesOvershootByTheStandardTenPercent) {
    // Starting from 0 hides nothing, because the minima are expected below it and the maxima above
    // it.
    float minIn = 0.0f, maxOut = 0.0f, minInOut = 0.0f, maxInOut = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = i / 1000.0f;
        minIn = std::fmin(minIn, Evaluate(Ease::InBack, t));
        maxOut = std::fmax(maxOut, Evaluate(Ease::OutBack, t));
        minInOut = std::fmin(minInOut, Evaluate(Ease::InOutBack, t));
        maxInOut = std::fmax(maxInOut, Evaluate(Ease::InOutBack, t));
    }
    EXPECT_NEAR(minIn, -0.1f, 0.002f);
    EXPECT_NEAR(maxOut, 1.1f, 0.002f);
    EXPECT_NEAR(minInOut, -0.1f, 0.002f);
    EXPECT_NEAR(maxInOut, 1.1f, 0.002f);
}

TEST(Ease, UnsetUsesTheDefaultCurve) {
    EXPECT_EQ(kProjectDefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), Evaluate(Ease::OutQuad, 0.5f));
    // The third argument replaces the default only for Unset: 0.5 cubed is 0.125, while Linear
    // below ignores it.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f, Ease::InCubic), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.5f, Ease::InCubic), 0.5f);
}

TEST(Ease, NamesParseAndUnknownNamesAreRefused) {
    for (const auto& f : kFamilies) {
        for (Ease e : {f.in, f.out, f.inOut}) {
            // Unset is in no family, so a parse that reported success without writing its result
            // would fail the comparison.
            Ease parsed = Ease::Unset;
            ASSERT_TRUE(ParseEase(EaseName(e), parsed)) << Name(e);
            EXPECT_EQ(parsed, e);
        }
    }
    Ease e = Ease::Linear;
    EXPECT_TRUE(ParseEase("", e));
    EXPECT_EQ(e, Ease::Unset);
    EXPECT_FALSE(ParseEase("OutBounceish", e));
    // Names match by exact case, so the lower-case form of OutQuad is refused.
    EXPECT_FALSE(ParseEase("outquad", e));
}
