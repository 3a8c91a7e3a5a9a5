#pragma once
// UnlockByAdWindow: offers something for a rewarded ad (a revive, or the
// hold slot) and answers with one bool.
//
// A modal full-screen PopupWindow: its panel grows in from its centre. Close
// answers false; watch shows the ad and, whatever it reports, answers that
// (true only when it paid out); with no ad ready the window shows a toast and
// stays open. Share answers true, in the share layout only, which the game
// never asks for. One answer per showing, given to onResult after the window
// has hidden: from the first answer on, buttons and late ad results do
// nothing, and a window disposed before it has hidden tells no one.

#include <functional>

#include "play/internal/OneAnswer.h"
#include "shell/PopupWindow.h"

namespace ui {
class Button;
class Controller;
}  // namespace ui

namespace play {

enum class AdUnlockKind { UnlockHold = 0, Revive = 1 };

class UnlockByAdWindow : public shell::PopupWindow {
public:
    static constexpr const char* kUrl = "ui://Main/UnlockByAdWindow";

    std::function<void(bool granted)> onResult;

    // Shows the offer of `kind`; shareMode 1 shows the share layout.
    void show(AdUnlockKind kind, int shareMode);

    ui::Button* closeButton() const { return close_; }
    ui::Button* watchButton() const { return watch_; }
    ui::Button* shareButton() const { return share_; }

protected:
    void onInit() override;
    void onHide() override;

private:
    void watch();
    void answer(bool granted);

    internal::OneAnswer<bool> answer_;
    ui::Button* close_ = nullptr;  // owned by the content pane
    ui::Button* watch_ = nullptr;
    ui::Button* share_ = nullptr;
    ui::Controller* kind_ = nullptr;
    ui::Controller* shareMode_ = nullptr;
};

}  // namespace play
