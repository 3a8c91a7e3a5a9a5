#include "shell/RatePromptWindow.h"

#include "shell/WindowNames.h"
#include "shell/internal/WindowContent.h"
#include "ui/Button.h"
#include "ui/TimerService.h"

namespace shell {

namespace {

constexpr const char* kIntroTimer = "starIntro";
constexpr const char* kReportTimer = "report";

}  // namespace

void RatePromptWindow::onInit() {
    if (!internal::setContentFrom(*this, kUrl))
        return;
    FadeWindow::onInit();
    makeFullScreen();
    setModal(true);
    ui::Component& content = *contentPane();
    const bool found = internal::findChildren([&] {
        internal::setMessageTexts(content, {{"body/title", "rate_title"}, {"body/text", "rate_text"}});
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] {
            ui::timers().remove(this, kReportTimer);  // the close is the player's last word
            report(-1);
        });
        stars_ = internal::findStars(content);
        for (int i = 0; i < internal::kStarCount; ++i)
            stars_[i]->onClick(lifetime(), [this, i] { tapStar(i + 1); });
    });
    if (found)
        PlayStarIntro();
}

void RatePromptWindow::doShowAnimation() {
    answered_ = false;
    FadeWindow::doShowAnimation();
}

void RatePromptWindow::PlayStarIntro() {
    introCounter_ = 0;
    ui::timers().add(*this, kIntroTimer, kIntroStepSec, kIntroSteps, [this] {
        if (introCounter_ > 8)
            internal::lightStars(stars_, 0);
        if (introCounter_ <= 4)
            stars_[introCounter_]->setSelected(true);
        ++introCounter_;
    });
}

void RatePromptWindow::tapStar(int number) {
    if (answered_)
        return;
    rating = number;
    internal::lightStars(stars_, rating);
    // Re-armed by every tap: the report carries the last star.
    ui::timers().once(*this, kReportTimer, kReportDelaySec, [this] { report(rating); });
}

void RatePromptWindow::report(int value) {
    if (answered_)
        return;
    answered_ = true;
    hide();
    onRated(value);
}

}  // namespace shell
