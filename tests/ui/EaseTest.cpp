/*
 * Pins down the easing curves that tweens run on: exact end points, known values in between, and
 * the conversion between curves and their names. The first and last tests loop over one shared
 * table, the middle one has its own cases.
 */
#include "ui/Ease.h"

#include <gtest/gtest.h>

namespace {

using ui::Ease;

// Kept by hand: a curve missing here is not covered by the loops below.
constexpr Ease kAll[] = {Ease::Linear,   Ease::QuadIn,   Ease::QuadOut,  Ease::QuadInOut,
                         Ease::CubicOut, Ease::QuartOut, Ease::QuintOut, Ease::ExpoOut,
                         Ease::CircIn,   Ease::BackIn,   Ease::BackOut,  Ease::BackInOut};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(ui::easeName(e));
        EXPECT_EQ(ui::applyEase(e, 0.0f), 0.0f);
        EXPECT_EQ(ui::applyEase(e, 1.0f), 1.0f);
        // Outside 0-1 the progress is clamped.
        EXPECT_EQ(ui::applyEase(e, -0.5f), 0.0f);
        EXPECT_EQ(ui::applyEase(e, 1.5f), 1.0f);
    }
}

TEST(Ease, CurvesHaveTheirShapeInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: QuadOut at 0.5 is 1 - 0.5 * 0.5 = 0.75, and CircIn at
    // 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Case kCases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::QuadIn, 0.5f, 0.25f},
        {Ease::QuadOut, 0.5f, 0.75f},     {Ease::QuadInOut, 0.25f, 0.125f},
        {Ease::QuadInOut, 0.75f, 0.875f}, {Ease::CubicOut, 0.5f, 0.875f},
        {Ease::QuartOut, 0.5f, 0.9375f},  {Ease::QuintOut, 0.5f, 0.96875f},
        {Ease::ExpoOut, 0.5f, 0.96875f},  {Ease::CircIn, 0.6f, 0.2f},
        {Ease::BackInOut, 0.5f, 0.5f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(ui::easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(ui::applyEase(c.ease, c.t), c.expected, 1e-5f);
    }
    // The back curves overshoot: below 0 early on the way in, above 1 on the way out.
    EXPECT_LT(ui::applyEase(Ease::BackIn, 0.2f), 0.0f);
    EXPECT_GT(ui::applyEase(Ease::BackOut, 0.8f), 1.0f);
}

TEST(Ease, NamesRoundTripAndTheDefaultIsQuadraticOut) {
    for (Ease e : kAll) {
        auto parsed = ui::parseEase(ui::easeName(e));
        ASSERT_TRUE(parsed.has_value()) << ui::easeName(e);
        EXPECT_EQ(*parsed, e);
    }
    // Names must match easeName() exactly. An unknown one gives no value rather than the default
    // curve, so the caller decides on a fallback.
    EXPECT_FALSE(ui::parseEase("quadOut").has_value());
    EXPECT_FALSE(ui::parseEase("").has_value());
    EXPECT_EQ(ui::kDefaultEase, Ease::QuadOut);
}

}  // namespace
