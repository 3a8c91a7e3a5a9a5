/*
 * Plays a short star intro when the window is first set up, then turns star taps into one delayed
 * report. Each tap restarts the delay, and closing cancels it and reports -1 instead.
 */
#include "shell/RatePromptWindow.h"

#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/TimerService.h"

namespace shell {

namespace {

constexpr const char* kIntroTimer = "starIntro";
constexpr const char* kReportTimer = "report";

}  // namespace

void RatePromptWindow::onInit() {
    if (!initFullScreenModal(*this, kUrl, [this] { FadeWindow::onInit(); }))
        return;
    ui::Component& content = *contentPane();
    const bool found = findChildren([&] {
        setMessageTexts(content,
                                  {{"body/title", "rate_title"}, {"body/text", "rate_text"}});
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] {
            ui::timers().remove(this, kReportTimer);  // the close is the player's last word
            report(-1);
        });
        findStars(content);
    });
    // The intro uses the stars without checking them, so it runs only when all children were
    // found.
    if (found)
        PlayStarIntro();
}

void RatePromptWindow::PlayStarIntro() {
    introCounter_ = 0;
    // Ten ticks see the counter at 0 to 9: 0 to 4 light stars 1 to 5, 5 to 8 leave them lit, and 9
    // darkens them all.
    ui::timers().add(*this, kIntroTimer, kIntroStepSec, kIntroSteps, [this] {
        if (introCounter_ > 8)
            lightStars(0);
        if (introCounter_ <= 4)
            star(introCounter_ + 1)->setSelected(true);
        ++introCounter_;
    });
}

void RatePromptWindow::tapStar(int number) {
    if (hasReported())
        return;
    rating = number;
    lightStars(rating);
    // Re-armed by every tap: the report carries the last star.
    ui::timers().once(*this, kReportTimer, kReportDelaySec, [this] { report(rating); });
}

}  // namespace shell
