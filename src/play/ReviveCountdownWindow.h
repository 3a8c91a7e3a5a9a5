#pragma once
// ReviveCountdownWindow: the Classic revive offer. Five seconds to watch a
// rewarded ad for one more chance: a ring counts 5 down to 0 with a ticking
// clock, the revive button breathes, and a decline button appears after
// three seconds. Package: ui://Main/ReviveWindow, centred, modal.
//
// The Classic screen creates it once a visit (keepWindow) and calls
// showOffer() at each offer; an offer while one shows does nothing. The
// outcome goes to onClosed once per offer, after the window has hidden:
// true only when the ad granted its reward. From the moment the hide begins
// (timeout, decline, the ad's outcome) the buttons and any later ad result
// do nothing, so a double tap or a late answer never changes or repeats it.
// While the ad shows the countdown stands still. The ad's answer holds the
// window weakly: after a dispose it is dropped.

#include "play/PlayWindow.h"
#include "shell/WindowCallback.h"
#include "ui/Tween.h"

namespace ui {
class Button;
}

namespace play {

class CountdownRing;

class ReviveCountdownWindow final : public PlayWindow {
public:
    static constexpr const char* kUrl = "ui://Main/ReviveWindow";
    static constexpr const char* kReviveButton = "body/revive";
    static constexpr const char* kDeclineButton = "body/decline";
    static constexpr const char* kRing = "body/ring";
    static constexpr int kSeconds = 5;
    static constexpr int kDeclineAfterSec = 3;
    static constexpr int kAdShowing = -1;  // tick while the rewarded ad is up

    // Set once by the Classic screen, with its lifetime; runs after the
    // window has hidden, with whether the player was revived.
    shell::WindowCallback<bool> onClosed;

    // Shows the window and starts the countdown. `shareMode` changes nothing.
    void showOffer(bool shareMode);
    // One second of the countdown (the timer's callback).
    void countdownTick();
    // One half-cycle of the revive button's breathing.
    void breathe();

    int tick() const { return tick_; }
    bool revived() const { return revived_; }

protected:
    void onInit() override;
    void doHideAnimation() override;
    void onHide() override;

private:
    void pressRevive();
    void pressDecline();
    void onAdResult(bool rewarded);
    void stopCountdown();

    ui::Button* revive_ = nullptr;  // owned by the content pane
    ui::Button* decline_ = nullptr;
    CountdownRing* ring_ = nullptr;
    ui::TweenRef breathing_;
    bool widenNext_ = true;
    bool revived_ = false;
    int tick_ = 0;
};

}  // namespace play
