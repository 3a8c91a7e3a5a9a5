#pragma once
// NewBestScoreWindow: the end of a Classic game that raised the best score.
// It counts from the old best to the new one, then pops in the continue
// button; home is there from the start. Package: ui://Main/NewBestWindow,
// full screen, modal.
//
// The Classic screen creates it once a visit (keepWindow) and shows it at
// each such game end. onClosed(continue) runs once the window has hidden:
// true for continue, false for home. The first button wins: once the hide
// has begun, taps do nothing. The count runs on the UI's timers, owned by the
// window, so it stops (with nothing more shown or played) when the window is
// disposed.

#include "engine/Routine.h"
#include "play/PlayWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Button;
class TextField;
}  // namespace ui

namespace play {

class NewBestScoreWindow final : public PlayWindow {
public:
    static constexpr const char* kUrl = "ui://Main/NewBestWindow";
    static constexpr const char* kHomeButton = "body/home";
    static constexpr const char* kContinueButton = "body/next";
    static constexpr const char* kNumberText = "body/number";
    // The count starts this long after the window opens, longer when an
    // interstitial was asked for just before.
    static constexpr float kDelayAfterInterstitialSec = 0.5f;
    static constexpr float kDelaySec = 0.3f;
    static constexpr float kCountSec = 1.5f;
    static constexpr float kPopInAfterSec = 0.3f;  // after the count began
    static constexpr float kPopInSec = 1.0f;

    // Set once by the Classic screen, with its lifetime: true for continue.
    shell::WindowCallback<bool> onClosed;

    // Shows the window (nothing when it already shows) and counts
    // `oldBest` → `newBest`.
    void show(int oldBest, int newBest, bool interstitialTried);
    bool result() const { return result_; }

protected:
    void onInit() override;
    void onHide() override;

private:
    engine::Routine NewBestCountSequence(int oldBest, int newBest, float delaySec);
    void close(bool continued);

    ui::Button* home_ = nullptr;  // owned by the content pane
    ui::Button* continue_ = nullptr;
    ui::TextField* number_ = nullptr;
    engine::RoutineHandle count_;
    bool result_ = false;
};

}  // namespace play
