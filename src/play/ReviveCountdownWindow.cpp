/*
 * Drives one revive offer from a one-second timer, two buttons and a rewarded ad's callback.
 * showOffer resets the state and starts the timer and the breathing; timeout, decline and the ad's
 * answer then lead to hide(), and onHide reports revived_. tick_ doubles as the state: 0 to 5
 * counts seconds, and kAdShowing means an ad has taken over.
 */
#include "play/ReviveCountdownWindow.h"

#include "board/AudioManager.h"
#include "engine/Log.h"
#include "play/CountdownRing.h"
#include "shell/RewardedOffer.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/TimerService.h"

namespace play {

namespace {

constexpr const char* kTag = "revive";
constexpr const char* kCountdownKey = "countdown";
constexpr float kBreathScale = 1.05f;
constexpr float kBreathSec = 0.6f;

void playTick() {
    if (auto* audio = board::AudioManager::Instance())
        audio->PlayTickingClock();
}

}  // namespace

void ReviveCountdownWindow::onInit() {
    auto& content = initContent(kUrl, false);
    revive_ = content.child<ui::Button>(kReviveButton);
    decline_ = content.child<ui::Button>(kDeclineButton);
    ring_ = content.child<CountdownRing>(kRing);
    shell::setMessageTexts(content, {{"body/title", "revive_title"},
                                        {"body/text", "revive_text"},
                                        {kReviveButton, "button_revive"},
                                        {kDeclineButton, "button_no_thanks"}});
    revive_->onClick(lifetime(), [this] { pressRevive(); });
    decline_->onClick(lifetime(), [this] { pressDecline(); });
}

void ReviveCountdownWindow::showOffer(bool /*shareMode*/) {
    if (!open())
        return;
    tick_ = 0;
    widenNext_ = true;
    revived_ = false;
    decline_->setVisible(false);
    ring_->reset();
    ring_->setMax(kSeconds);
    ring_->setValue(kSeconds);
    playTick();
    ui::timers().add(*this, kCountdownKey, 1.0f, kSeconds, [this] { countdownTick(); });
    breathe();
}

// With kSeconds at 5, the first call sees tick_ 0 and sets the ring to 4; the third sets it to 2,
// raises tick_ to 3 and reveals decline; the fifth sets 0 and hides. The clock sounds at the start
// and on the first four calls, five times in all.
void ReviveCountdownWindow::countdownTick() {
    if (tick_ == kAdShowing)
        return;
    ring_->setValue(kSeconds - 1 - tick_);
    ++tick_;
    if (tick_ == kDeclineAfterSec)
        decline_->setVisible(true);
    if (tick_ < kSeconds) {
        playTick();
        return;
    }
    stopCountdown();
    hide();
}

void ReviveCountdownWindow::breathe() {
    // A half-cycle still running from the last showing carries on instead of getting a rival
    // tween.
    if (breathing_.isRunning())
        return;
    const bool widen = widenNext_;
    widenNext_ = !widenNext_;
    const float from = widen ? 1.0f : kBreathScale;
    const float to = widen ? kBreathScale : 1.0f;
    ui::Button* button = revive_;
    button->setScale(from, 1);
    breathing_ = ui::tweens()
                     .to(from, to, kBreathSec)
                     .setTarget(*button)
                     .onUpdate([button](const ui::TweenValue& v) { button->setScale(v.x, 1); })
                     .onComplete([this] {
                         // Cleared first so that the isRunning() guard can't stop the next
                         // half-cycle.
                         breathing_ = {};
                         if (isShowing())
                             breathe();
                     });
}

void ReviveCountdownWindow::pressRevive() {
    // A second tap while the ad is up, or any tap once the window is going,
    // must not start another ad or change the outcome.
    if (isClosing() || tick_ == kAdShowing)
        return;
    // The ad answers later, through the dispatcher: the countdown stops now.
    if (shell::RewardedOffer::Offer(*this, [this](bool rewardedNow) { onAdResult(rewardedNow); })) {
        // Set only when the offer was taken up; otherwise the countdown runs on. The mark stays
        // until the next showOffer, even after the ad's answer.
        tick_ = kAdShowing;
        revived_ = false;
        stopCountdown();
    }
}

void ReviveCountdownWindow::pressDecline() {
    if (isClosing())
        return;
    revived_ = false;
    stopCountdown();
    hide();
}

void ReviveCountdownWindow::onAdResult(bool rewarded) {
    engine::logInfo(kTag, "rewarded ad ended, reward ", rewarded ? "earned" : "not earned");
    if (isClosing())
        return;  // the offer is already over: a late answer changes nothing
    if (rewarded)
        revived_ = true;
    hide();
}

void ReviveCountdownWindow::doHideAnimation() {
    // Stops the ticks before the fade begins, whichever way the hide came about.
    stopCountdown();
    PlayWindow::doHideAnimation();
}

void ReviveCountdownWindow::onHide() {
    // Removed before the report, so an offer shown from onClosed keeps its timer.
    stopCountdown();
    onClosed(revived_);
}

void ReviveCountdownWindow::stopCountdown() {
    ui::timers().remove(this, kCountdownKey);
}

}  // namespace play
