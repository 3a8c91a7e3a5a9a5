/*
 * Turns tween progress into eased progress with closed formulas, and converts curves to and from
 * names through one table. applyEase settles both ends before it picks a curve, so the formulas
 * only have to hold strictly between 0 and 1. A new curve needs a case there and a row in the
 * table; without them it eases linearly and its name reads "?".
 */
#include "ui/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace ui {
namespace {

// Overshoot of the back curves (about 10 %).
constexpr float kBack = 1.70158f;

constexpr std::array<std::pair<Ease, std::string_view>, 12> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::QuadIn, "QuadIn"},
    {Ease::QuadOut, "QuadOut"},
    {Ease::QuadInOut, "QuadInOut"},
    {Ease::CubicOut, "CubicOut"},
    {Ease::QuartOut, "QuartOut"},
    {Ease::QuintOut, "QuintOut"},
    {Ease::ExpoOut, "ExpoOut"},
    {Ease::CircIn, "CircIn"},
    {Ease::BackIn, "BackIn"},
    {Ease::BackOut, "BackOut"},
    {Ease::BackInOut, "BackInOut"},
}};

float backIn(float t) {
    // Dips below 0 first: the factor in brackets is negative until t reaches about 0.63 (1.70158 /
    // 2.70158).
    return t * t * ((kBack + 1) * t - kBack);
}

}  // namespace

float applyEase(Ease ease, float t) {
    if (!(t > 0))
        return 0;  // also catches NaN
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2 - t);
        case Ease::QuadInOut:
            // The halves meet at t = 0.5, where both formulas give 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::CubicOut: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::QuartOut: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::QuintOut: {
            float u = t - 1;
            return u * u * u * u * u + 1;
        }
        // The plain exponential never reaches 1; the early return above makes
        // the end exact.
        case Ease::ExpoOut:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::CircIn:
            return 1 - std::sqrt(1 - t * t);
        case Ease::BackIn:
            return backIn(t);
        case Ease::BackOut:
            // backIn turned half round, so the dip becomes an overshoot: backIn(0.5) is about
            // -0.088, which gives 1.088 here.
            return 1 - backIn(1 - t);
        case Ease::BackInOut:
            return t < 0.5f ? backIn(2 * t) * 0.5f : 1 - backIn(2 - 2 * t) * 0.5f;
    }
    return t;
}

std::optional<Ease> parseEase(std::string_view name) {
    for (auto& [e, n] : kNames) {
        if (n == name)
            return e;
    }
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    for (auto& [e, n] : kNames) {
        if (e == ease)
            return n;
    }
    return "?";
}

}  // namespace ui
