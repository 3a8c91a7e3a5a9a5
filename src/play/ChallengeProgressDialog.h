#pragma once
// ChallengeProgressDialog: asked after a lost Challenge round. It names the
// kind of round, shows how many rounds of that kind are done out of how
// many, and offers to play the round again or to leave.
//
// Content ui://Main/ChallengeProgressDialog, modal and centred, growing in
// as every popup window does. The retry button hides the dialog and answers
// true, the close button hides it and answers false; what the answer means
// is the caller's. A press while the dialog is already closing does nothing,
// so one close gives one answer. The Challenge screen creates the dialog on
// first use, sets onClosed once and keeps it for its own life.

#include "shell/PopupWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Button;
class Controller;
class TextField;
}  // namespace ui

namespace play {

class ChallengeProgressDialog final : public shell::PopupWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/ChallengeProgressDialog";
    // The same controller name as the result window's.
    static constexpr const char* kKindController = "kind";  // clear, collect, score
    static constexpr const char* kProgressText = "body/progress";
    static constexpr const char* kRetryButton = "body/retry";
    // Done, then total: the format of the clear round's counter.
    static constexpr const char* kProgressFormat = "{0}/{1}";

    // Shows the dialog on page `kindIndex` (0 clear, 1 collect, 2 score) with
    // `done` of `total`.
    void ShowProgress(int kindIndex, int done, int total);

    // True: play the round again; false: leave.
    shell::WindowCallback<bool> onClosed;

protected:
    void onInit() override;

private:
    void OnRetry() { close(true); }
    void OnClose() { close(false); }
    void close(bool retry);

    ui::Controller* kindPage_ = nullptr;  // owned by the content pane
    ui::TextField* progressText_ = nullptr;
    ui::Button* retryButton_ = nullptr;
    ui::Button* closeButton_ = nullptr;
};

}  // namespace play
