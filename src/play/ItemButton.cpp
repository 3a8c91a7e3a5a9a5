/*
 * Keeps an item's stock, uses left and lock flag, mirrors stock and lock in the button's look, and
 * derives from the three what a click may do. The answer comes from the plain members, not from
 * the controllers.
 */
#include "play/ItemButton.h"

#include <algorithm>

#include "data/MessageFormat.h"
#include "ui/Controller.h"
#include "ui/TextField.h"
#include "ui/Transition.h"

namespace play {

ItemButton::ItemButton() {
    setMode(ui::ButtonMode::Check);
}

void ItemButton::onConstruct() {
    countText_ = child<ui::TextField>(kCountName);
    empty_ = &requireController(kEmptyController);
    lock_ = &requireController(kLockController);
    // Both setters are run again so that the freshly found controls match the members.
    setCount(stock_);
    setUnlocked(unlocked_);
}

void ItemButton::setCount(int n) {
    stock_ = n;
    countText_->setText(data::FormatMessage("{0}", n));
    empty_->setSelectedIndex(n == 0 ? 1 : 0);
}

void ItemButton::consume(int n) {
    if (stock_ <= 0)
        return;
    setCount(stock_ - n);
    if (n > 0)
        usesLeft_ = std::max(usesLeft_ - n, 0);
}

void ItemButton::setUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    lock_->setSelectedIndex(unlocked ? 0 : 1);
}

void ItemButton::startHighlight() {
    if (ui::Transition* normal = transition(kNormalTransition))
        normal->stop();
    ui::Transition* highlight = transition(kHighlightTransition);
    if (highlight && !highlightPlaying_) {
        highlight->play({}, -1);
        highlightPlaying_ = true;
    }
}

void ItemButton::stopHighlight() {
    if (ui::Transition* highlight = transition(kHighlightTransition))
        highlight->stop();
    ui::Transition* normal = transition(kNormalTransition);
    // Plays only if the highlight was started, so disarming an idle button causes no animation.
    if (normal && highlightPlaying_)
        normal->play();
    highlightPlaying_ = false;
}

ItemButtonState ItemButton::getState() const {
    // With no uses and no stock left the answer is NoMoreTimes, so no ad is offered for an item
    // this round could not use.
    if (!unlocked_)
        return ItemButtonState::BeLocked;
    if (usesLeft_ <= 0)
        return ItemButtonState::NoMoreTimes;
    if (stock_ <= 0)
        return ItemButtonState::WatchAd;
    return ItemButtonState::CanBeUsed;
}

}  // namespace play
