/*
 * Plays a won goal's celebration as one routine that spans many frames. ShowGoal stores the goal
 * in members and starts sequence(), which starts the opening, awaits the gem or score part, then
 * the clip, and hides the window. onHide stops the routine and removes the flying icons before it
 * runs onClosed.
 */
#include "play/RoundGoalWindow.h"

#include "data/MessageFormat.h"
#include "play/GemItem.h"
#include "play/internal/CountUp.h"
#include "shell/WindowContent.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/MovieClip.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"

namespace play {

namespace {

constexpr float kFlyStartSize = 10;
constexpr float kPictureFromScale = 0.2f;
constexpr const char* kOpeningTransition = "in";

}  // namespace

void RoundGoalWindow::ShowGoal(ui::Component& root, data::RoundKind goalKind,
                               const std::vector<data::GemGoal>& gemGoals, int targetScore) {
    if (!open())
        return;
    root_ = root.weak_from_this();
    opening_->setAlpha(0);
    clip_->setAlpha(0);
    kind_->setSelectedIndex(static_cast<int>(goalKind));
    goalKind_ = goalKind;
    // Copied because the routine can read the goals after this call has returned, when the
    // caller's vector may be gone.
    gemGoals_ = gemGoals;
    targetScore_ = targetScore;
    // The last showing faded these out.
    picture_->setAlpha(1);
    score_->setAlpha(1);
    gemList_->setAlpha(1);
    run_.stop();
    run_ = ui::timers().startRoutine(sequence(), {this});
}

void RoundGoalWindow::onInit() {
    ui::Component& pane = initContent(kUrl, false);
    // Must follow initContent, which turns the sounds on.
    playSounds = false;
    kind_ = &pane.requireController("kind");
    score_ = pane.child<ui::TextField>("score");
    gemList_ = pane.child<ui::List>("goalGemsList");
    picture_ = pane.child<ui::Image>("picture");
    opening_ = pane.child<ui::Component>("openingFx");
    clip_ = pane.child<ui::MovieClip>("completeGoalClip");
    clip_->stop();
    shell::setMessageTexts(pane, {{"title", "level_goal_reached"}});
}

void RoundGoalWindow::onHide() {
    PlayWindow::onHide();
    run_.stop();
    disposeFlyIcons();
    // Comes last, so a handler finds the routine stopped and the icons gone.
    onClosed();
}

engine::Routine RoundGoalWindow::sequence() {
    // Not awaited: the opening effect overlaps the start of the next part.
    playOpening();
    if (goalKind_ == data::RoundKind::CollectGems)
        co_await gemReveal();
    else
        co_await scoreCountUp(targetScore_, kCountUpSec);
    clip_->setAlpha(1);
    clip_->play(1);
    while (clip_->isPlaying())
        co_await engine::nextFrame();
    clip_->setAlpha(0);
    hide();
}

void RoundGoalWindow::playOpening() {
    opening_->setAlpha(1);
    ui::Transition* t = opening_->transition(kOpeningTransition);
    if (!t)
        return;
    ui::Component* opening = opening_;
    t->playOnce([opening] { opening->setAlpha(0); });
}

engine::Routine RoundGoalWindow::gemReveal() {
    const std::vector<GemItem*> slots = GemItem::fillList(*gemList_, GemItem::kRowUrl, gemGoals_);
    for (GemItem* slot : slots) {
        slot->setAlpha(0);
        slot->setCountAlpha(0);
    }
    co_await engine::nextFrame();  // the list has placed its slots

    ui::Component* pane = contentPane();
    for (GemItem* slot : slots) {
        const ui::Loader* icon = slot->gemIcon();
        // Lands on the icon's centre: the fly icon is anchored at its own.
        const engine::Vec2 target =
            icon->localToOther({icon->width() * 0.5f, icon->height() * 0.5f}, *pane);
        auto fly = ui::make<ui::Loader>();
        fly->setUrl(slot->iconUrl());
        fly->setFill(ui::LoaderFill::Fill);
        fly->setSize(kFlyStartSize, kFlyStartSize);
        fly->setPivot(0.5f, 0.5f, true);
        fly->setPosition(clip_->position());
        fly->setTouchable(false);
        pane->addChild(fly);
        fly->tweenMove(target, kFlySec).setEase(ui::Ease::QuadIn);
        fly->tweenResize(icon->size(), kFlySec);
        // Kept so that onHide can dispose them; the end of this routine only makes them
        // transparent.
        flyIcons_.push_back(std::move(fly));
    }
    co_await engine::waitSeconds(kGemShowSec);
    for (auto& fly : flyIcons_)
        fly->setAlpha(0);
    gemList_->setAlpha(0);
}

engine::Routine RoundGoalWindow::scoreCountUp(int value, float durationSec) {
    ui::TextField* score = score_;
    // Written at once so that the last showing's score is not seen before the first tween update.
    score->setText(data::FormatMessage("{0}", 0));
    internal::countUp(*score, 0, value, durationSec, ui::Ease::ExpoOut,
                      [score](int n) { score->setText(data::FormatMessage("{0}", n)); });
    picture_->setScale(kPictureFromScale, kPictureFromScale);
    picture_->tweenScale({1, 1}, durationSec).setEase(ui::Ease::ExpoOut);
    // 0.5 s of counting plus 0.3 s of hold gives 0.8 s before the clip.
    co_await engine::waitSeconds(durationSec + kHoldSec);
    picture_->setAlpha(0);
    score_->setAlpha(0);
}

void RoundGoalWindow::disposeFlyIcons() {
    for (auto& fly : flyIcons_)
        fly->dispose();
    flyIcons_.clear();
}

}  // namespace play
