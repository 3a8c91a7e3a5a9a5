#pragma once
// RewardOfferWindow: what the two reward windows share: a modal full-screen
// offer with close, watch and share buttons that answers one bool per
// showing.
//
// Close answers false. Watch asks the rewarded controller for an ad: a paid
// ad answers true; an unpaid one answers false or leaves the window open, as
// the subclass chooses; with no ad ready (or no controller) the player gets a
// toast, a load is requested and the window stays open. Watch does nothing
// while its ad is out. Share answers true;
// its layout (page 1 of the "share" controller) is the game's never-used
// share mode. From the first answer on, buttons and ad results do nothing;
// the answer goes to deliver() once the window has hidden. The ad result
// holds the window weakly: a window disposed during the ad hears nothing,
// and a result of an earlier showing is dropped.
//
// `WindowBase` is shell::FadeWindow or shell::PopupWindow. Hooks a subclass
// may override: onInit (calling this one), deliver.

#include "play/internal/OneAnswer.h"

namespace ui {
class Button;
class Component;
class Controller;
}  // namespace ui

namespace play {

template <typename WindowBase>
class RewardOfferWindow : public WindowBase {
public:
    ui::Button* closeButton() const { return close_; }
    ui::Button* watchButton() const { return watch_; }
    ui::Button* shareButton() const { return share_; }

protected:
    // The content is the package component at `url`; `pageController` names
    // its controller for what is offered.
    RewardOfferWindow(const char* url, const char* pageController, bool unpaidAnswersFalse)
        : url_(url), pageController_(pageController), unpaidAnswersFalse_(unpaidAnswersFalse) {}

    void onInit() override;
    void onHide() override;
    // The answer of this showing, after the window has hidden.
    virtual void deliver(bool granted) = 0;

    // Shows the offer on page `offer` in layout `shareMode`; false when the
    // window was already showing or could not show.
    bool showOffer(int offer, int shareMode);

private:
    void watch();
    void answer(bool granted);

    const char* url_;
    const char* pageController_;
    bool unpaidAnswersFalse_;
    bool adOut_ = false;  // an ad of this showing is on screen
    internal::OneAnswer<bool> answer_;
    ui::Button* close_ = nullptr;  // owned by the content pane
    ui::Button* watch_ = nullptr;
    ui::Button* share_ = nullptr;
    ui::Controller* offer_ = nullptr;
    ui::Controller* shareMode_ = nullptr;
};

}  // namespace play
