#pragma once
// Easing curves for tweens and transitions: progress 0-1 in, eased value out.
//
// Every curve maps 0 to 0 and 1 to 1 exactly. The back curves overshoot in
// between. The default, used wherever a caller names none, is QuadOut: it
// starts fast and settles softly, which suits UI motion.

#include <optional>
#include <string_view>

namespace ui {

enum class Ease {
    Linear = 0,
    QuadIn = 1,
    QuadOut = 2,
    QuadInOut = 3,
    CubicOut = 4,
    QuartOut = 5,
    QuintOut = 6,
    ExpoOut = 7,
    CircIn = 8,
    BackIn = 9,
    BackOut = 10,
    BackInOut = 11,
};

inline constexpr Ease kDefaultEase = Ease::QuadOut;

// Eased value for progress `t`; t is clamped to 0-1 first.
float applyEase(Ease ease, float t);

// Names as UI packages write them: "Linear", "QuadIn", ... (the enum names).
std::optional<Ease> parseEase(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace ui
