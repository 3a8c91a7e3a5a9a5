#pragma once
// GetItemByAdWindow: offers one unit of an item (Rotate, Swap or SuperShape)
// for a rewarded ad.
//
// A modal full-screen FadeWindow with panel sounds. Close answers
// (false, kind); watch shows the ad and answers (true, kind) when it paid
// out, while an ad that did not pay, or none being ready (a toast), leaves
// the window open for another try; share answers (true, kind) at once, but
// its layout is shown only in share mode, which the game never asks for.
// One answer per showing, given to onResult after the window has hidden;
// nothing is answered by a window disposed first. The owner creates it once,
// sets onResult then and keeps it.

#include <functional>

#include "play/internal/OneAnswer.h"
#include "shell/FadeWindow.h"

namespace ui {
class Button;
class Controller;
}  // namespace ui

namespace play {

class GetItemByAdWindow : public shell::FadeWindow {
public:
    static constexpr const char* kUrl = "ui://Main/GetItemByAdWindow";

    // (granted, item kind), after the window has hidden.
    std::function<void(bool granted, int itemKind)> onResult;

    // Shows the offer of item `itemKind` (0 Rotate, 1 Swap, 2 SuperShape);
    // shareMode 1 shows the share layout instead of the watch one.
    void show(int itemKind, int shareMode);
    int itemKind() const { return itemKind_; }

    ui::Button* closeButton() const { return close_; }
    ui::Button* watchButton() const { return watch_; }
    ui::Button* shareButton() const { return share_; }

protected:
    void onInit() override;
    void onHide() override;

private:
    void watch();
    void answer(bool granted);

    int itemKind_ = 0;
    internal::OneAnswer<bool> answer_;
    ui::Button* close_ = nullptr;  // owned by the content pane
    ui::Button* watch_ = nullptr;
    ui::Button* share_ = nullptr;
    ui::Controller* shareMode_ = nullptr;
    ui::Controller* item_ = nullptr;
};

}  // namespace play
