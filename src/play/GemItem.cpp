/*
 * Shows a gem goal's icon and remaining count, and moves it to a done page by one of two routes:
 * setCount reaching 0, or a direct call. Both routes stop early if the page is already done, so
 * transition and sound do not repeat. The collect pulse is separate and leaves the count
 * unchanged.
 */
#include "play/GemItem.h"

#include "board/AudioManager.h"
#include "data/MessageFormat.h"
#include "data/records/RoundData.h"
#include "ui/Controller.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/MovieClip.h"
#include "ui/TextField.h"
#include "ui/Transition.h"
#include "ui/art/PictureAddress.h"

namespace play {

std::vector<GemItem*> GemItem::fillList(ui::List& list, const char* url,
                                        const std::vector<data::GemGoal>& goals) {
    list.removeChildren(true);
    std::vector<GemItem*> items;
    for (const data::GemGoal& goal : goals)
        if (auto* item = dynamic_cast<GemItem*>(list.addItemFromPool(url))) {
            item->setGemType(goal.gemKind);
            item->setCount(goal.count);
            items.push_back(item);
        }
    // Skipped goals leave no gap, so the result can be shorter than goals and its indexes may not
    // match theirs.
    return items;
}

void GemItem::onConstruct() {
    icon_ = child<ui::Loader>(kIconName);
    countText_ = child<ui::TextField>(kCountName);
    sparkle_ = child<ui::MovieClip>(kSparkleName);
    sparkle_->setAlpha(0);
    ui::MovieClip* clip = sparkle_;
    // Hides and stops the clip when its playback ends; the subscription is held by the component's
    // lifetime.
    lifetime().add(sparkle_->onPlayEnd([clip] {
        clip->setAlpha(0);
        clip->stop();
    }));
}

void GemItem::setGemType(int kind) {
    gemType_ = kind;
    icon_->setUrl(ui::art::gemIconAddress(kind));
}

void GemItem::setCount(int n) {
    // Compares with the old count, so it must run before count_ is overwritten. Going from 1 to 0
    // completes the goal; a new item, whose count_ starts at 0, stays normal when given 0.
    if (n == 0 && count_ != 0)
        setCompleted(true);
    count_ = n;
    countText_->setText(data::FormatMessage("{0}", n));
}

void GemItem::setCompleted(bool withSound) {
    ui::Controller* state = stateController();
    // Nothing here returns the controller to the normal page, so a later nonzero count changes the
    // text but not the done look.
    if (!state || state->selectedIndex() == kDonePage)
        return;
    state->setSelectedIndex(kDonePage);
    playTransition(kCompleteTransition);
    if (board::AudioManager* audio = board::AudioManager::Instance(); audio && withSound)
        audio->PlayCollectFinished();
}

void GemItem::showDone() {
    ui::Controller* state = stateController();
    if (!state || state->selectedIndex() == kDonePage)
        return;
    state->setSelectedIndex(kDonePage);
    playTransition(kRevealTransition);
}

bool GemItem::isDone() const {
    const ui::Controller* state = stateController();
    return state && state->selectedIndex() == kDonePage;
}

void GemItem::playCollectPulse() {
    // Ends a pulse still running, so that two tweens do not drive the scale at once; the new one
    // then starts from 0.8.
    icon_->killTweens();
    icon_->setScale(kPulseFromScale, kPulseFromScale);
    icon_->tweenScale({1, 1}, kPulseSec).setEase(ui::Ease::BackOut);
    if (board::AudioManager* audio = board::AudioManager::Instance())
        audio->HapticPulse();
    // The clip is transparent between plays and has to be made visible again first.
    sparkle_->setAlpha(1);
    sparkle_->play(1);
}

void GemItem::setCountAlpha(float alpha) {
    countText_->setAlpha(alpha);
}

float GemItem::countAlpha() const {
    return countText_->alpha();
}

const std::string& GemItem::iconUrl() const {
    return icon_->url();
}

ui::Controller* GemItem::stateController() const {
    return controller(kStateController);
}

void GemItem::playTransition(const char* name) {
    if (ui::Transition* t = transition(name))
        t->play();
}

}  // namespace play
