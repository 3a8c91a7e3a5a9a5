#pragma once
// Settings: the UI's global look-and-feel values, set once at start-up.

#include <string>

#include "engine/Image.h"

namespace ui {

struct Settings {
    // Font name for texts that name none (see engine/Text.h for the fonts).
    std::string defaultFont = "DejaVuSans";
    // Colour of the shared dimming layer under modal windows.
    engine::Color modalLayerColor{0, 0, 0, 179};
    // Sound played on every button click; empty for none.
    std::string buttonClickSound;
    // Distance a list moves per scroll step, in design units.
    float scrollStep = 25;
    // Inertia left after each 1/60 s of a flick (velocity multiplier).
    float scrollDecelerationRate = 0.967f;
    // A touch that moves farther than this is a drag, not a click.
    float clickDragThreshold = 10;
    // Base text direction right to left (Arabic).
    bool rightToLeft = false;
};

Settings& settings();

}  // namespace ui
