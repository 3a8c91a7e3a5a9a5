/*
 * Collects one bool per showing from the buttons or an ad and delivers it after the hide.
 * showOffer opens a new answer, answer() records the first bool and hides the window, and onHide
 * takes it out for deliver().
 */
#include "play/RewardOfferWindow.h"

#include "play/internal/WindowContent.h"
#include "shell/FadeWindow.h"
#include "shell/PopupWindow.h"
#include "shell/RewardedOffer.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Controller.h"

namespace play {

template <typename WindowBase>
void RewardOfferWindow<WindowBase>::onInit() {
    ui::Component& pane = shell::requireContentFrom(*this, url_);
    WindowBase::onInit();
    this->makeFullScreen();
    this->setModal(true);
    close_ = pane.child<ui::Button>("body/closeButton");
    watch_ = pane.child<ui::Button>("body/watchButton");
    share_ = pane.child<ui::Button>("body/shareButton");
    internal::applyReadingDirection(*watch_);
    offer_ = &pane.requireController(pageController_);
    shareMode_ = &pane.requireController("share");
    shell::setMessageTexts(pane, {{"body/watchButton", "button_watch"},
                                     {"body/shareButton", "button_share"}});
    close_->onClick(this->lifetime(), [this] { answer(false); });
    watch_->onClick(this->lifetime(), [this] { watch(); });
    share_->onClick(this->lifetime(), [this] { answer(true); });
}

template <typename WindowBase>
void RewardOfferWindow<WindowBase>::onHide() {
    WindowBase::onHide();
    // A hide that no answer caused delivers nothing.
    if (auto granted = answer_.take())
        deliver(*granted);
}

template <typename WindowBase>
bool RewardOfferWindow<WindowBase>::showOffer(int offer, int shareMode) {
    if (this->isShowing())
        return false;
    this->show();
    if (!this->isShowing())
        return false;
    answer_.begin();
    adOut_ = false;
    // Both controller pointers are null until onInit has run, so the pages are chosen only after
    // show().
    offer_->setSelectedIndex(offer);
    shareMode_->setSelectedIndex(shareMode);
    return true;
}

template <typename WindowBase>
void RewardOfferWindow<WindowBase>::watch() {
    // A second tap while the ad is out would only tell of no ad ready.
    if (!this->isShowing() || answer_.isGiven() || adOut_)
        return;
    adOut_ = shell::RewardedOffer::Offer(*this, [this, showing = answer_.showing()](bool paid) {
        // Checked before adOut_ is touched: a result from showing 1 that arrives in showing 2 must
        // not clear the flag of a newer ad.
        if (showing != answer_.showing())
            return;
        adOut_ = false;
        // When unpaid ads don't answer, such a result only clears adOut_, so the player can press
        // watch again.
        if (paid || unpaidAnswersFalse_)
            answer(paid);
    });
}

template <typename WindowBase>
void RewardOfferWindow<WindowBase>::answer(bool granted) {
    if (answer_.give(*this, granted))
        this->hide();
}

// The member bodies live in this source file, so a further base needs its own line here to link.
template class RewardOfferWindow<shell::FadeWindow>;
template class RewardOfferWindow<shell::PopupWindow>;

}  // namespace play
