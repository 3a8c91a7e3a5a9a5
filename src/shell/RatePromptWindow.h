#pragma once
// RatePromptWindow: the home screen's invitation to rate the game with one to
// five stars.
//
// At its first showing the stars light up one by one (at 0.1 to 0.5 s) and
// all go dark at 1.0 s; the intro runs once and runs on if the player taps
// meanwhile. A star tap lights the stars up to it and, 0.2 s after the last
// tap, hides the window and reports that star's number; close hides it and
// reports -1 (no rating). One report per showing: further taps while it
// hides do nothing, and close cancels a star report still waiting. The stars
// keep their state between showings. Package: ui://Main/RatePrompt.

#include "shell/internal/RatingWindow.h"

namespace shell {

class RatePromptWindow final : public internal::RatingWindow {
public:
    static constexpr const char* kUrl = "ui://Main/RatePrompt";
    static constexpr float kIntroStepSec = 0.1f;
    static constexpr int kIntroSteps = 10;
    static constexpr float kReportDelaySec = 0.2f;

    // The last star tapped; 0 until one is.
    int rating = 0;

protected:
    void onInit() override;
    void tapStar(int number) override;

private:
    void PlayStarIntro();

    int introCounter_ = 0;
};

}  // namespace shell
