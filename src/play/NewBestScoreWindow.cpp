/*
 * Each show() resets the number and the button and starts a fresh count routine, which later
 * brings in the continue button. A click stores its answer in result_ before the hide begins, and
 * onHide passes that answer to onClosed.
 */
#include "play/NewBestScoreWindow.h"

#include <string>

#include "board/AudioManager.h"
#include "play/internal/CountUp.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace play {

void NewBestScoreWindow::onInit() {
    auto& content = initContent(kUrl, true);
    home_ = content.child<ui::Button>(kHomeButton);
    continue_ = content.child<ui::Button>(kContinueButton);
    number_ = content.child<ui::TextField>(kNumberText);
    shell::setMessageTexts(content, {{"body/title", "result_new_best"},
                                        {kHomeButton, "button_home"},
                                        {kContinueButton, "button_continue"}});
    home_->onClick(lifetime(), [this] { close(false); });
    continue_->onClick(lifetime(), [this] { close(true); });
    continue_->setScale(0, 0);
}

void NewBestScoreWindow::show(int oldBest, int newBest, bool interstitialTried) {
    if (!open())
        return;
    // A hide that no button started reports false, the same as home.
    result_ = false;
    // The window is reused, so a pop-in left from the last showing must end before the scale goes
    // back to 0.
    continue_->killTweens();
    continue_->setScale(0, 0);
    number_->setText(std::to_string(oldBest));
    count_.stop();
    const float delay = interstitialTried ? kDelayAfterInterstitialSec : kDelaySec;
    count_ = ui::timers().startRoutine(NewBestCountSequence(oldBest, newBest, delay), {this});
}

engine::Routine NewBestScoreWindow::NewBestCountSequence(int oldBest, int newBest,
                                                         float delaySec) {
    co_await engine::waitSeconds(delaySec);
    if (auto* audio = board::AudioManager::Instance())
        audio->PlayCountScore();
    ui::TextField* number = number_;
    // Not awaited, so the next wait runs alongside the count: the button starts to grow 0.3 s into
    // the 1.5 s count.
    internal::countUp(*this, oldBest, newBest, kCountSec, ui::Ease::QuintOut,
                      [number](int n) { number->setText(std::to_string(n)); });
    co_await engine::waitSeconds(kPopInAfterSec);
    continue_->tweenScale({1, 1}, kPopInSec).setEase(ui::Ease::BackOut);
}

void NewBestScoreWindow::close(bool continued) {
    if (isClosing())
        return;
    result_ = continued;
    hide();
}

void NewBestScoreWindow::onHide() {
    onClosed(result_);
}

}  // namespace play
