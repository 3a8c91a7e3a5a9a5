#pragma once
// ChallengeResultWindow: on the home screen after every round of one kind of
// a day was won: which kind, whether the whole day is done, and a choice to
// go on with the day's next kind or to close.
//
// ShowResult shows the window with its content hidden; 0.5 s later (a timer
// owned by the window, so it ends with it) the content appears with its
// reveal transition. Each button hides the window and then raises onClosed
// once: true to continue, false to close.

#include "data/Enums.h"
#include "shell/PopupWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Button;
class Controller;
}  // namespace ui

namespace meta {

class ChallengeResultWindow : public shell::PopupWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/ChallengeResultWindow";
    static constexpr const char* kRevealTransition = "reveal";
    static constexpr float kRevealDelaySec = 0.5f;

    // `kind` is DailyClear, DailyCollect or DailyScore.
    void ShowResult(data::RoundKind kind, bool dayDone);

    // Set by the page: true to continue with the day, false to close.
    shell::WindowCallback<bool> onClosed;

protected:
    void onInit() override;

private:
    void Reveal();
    void Close(bool continueDay);

    ui::Controller* kindPage_ = nullptr;     // "kind": clear, collect, score
    ui::Controller* dayDonePage_ = nullptr;  // "dayDone": open, done
    ui::Button* continueButton_ = nullptr;   // "continue"
    ui::Button* closeButton_ = nullptr;      // "close"
    ui::Button* dismissButton_ = nullptr;    // "dismiss"
};

}  // namespace meta
