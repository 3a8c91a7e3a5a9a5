/*
 * Plays the goal introduction as a chain in which each stage starts the next. showIntro stores the
 * round's goal and hides both goal groups; once the window is up, onShown fades in the group that
 * fits the kind, and the end of that fade calls startFlights. The flights launch copies on the UI
 * root and hide the window, and onHide cleans up and reports through onClosed. The HUD parts can
 * go at any moment between these stages, so each stage looks them up again through alive().
 */
#include "play/LevelTargetIntroWindow.h"

#include <string>

#include "board/AudioManager.h"
#include "data/MessageFormat.h"
#include "play/FlightCurve.h"
#include "play/GemItem.h"
#include "play/ScoreTargetBar.h"
#include "shell/WindowContent.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace play {

namespace {

constexpr float kLabelFromScale = 0.5f;
// The HUD text swells to twice its size as the score lands, then shrinks back to 1.
constexpr float kLandScale = 2;

// Gives null when the object is gone, disposed or not a T. The lock ends on return, so the pointer
// is for use at once and not for keeping across a timer or tween.
template <typename T>
T* alive(const std::weak_ptr<ui::Object>& weak) {
    auto o = weak.lock();
    return o && !o->isDisposed() ? dynamic_cast<T*>(o.get()) : nullptr;
}

}  // namespace

void LevelTargetIntroWindow::showIntro(ui::Component& screenRoot, data::RoundKind kind,
                                       const std::vector<data::GemGoal>& goals, int targetScore,
                                       ui::List& hudGemList, ScoreTargetBar& hudScoreBar) {
    // The child pointers used below are null until onInit has set them, so nothing touches them
    // before open() has succeeded. When it fails, the earlier goal stays as it was.
    if (!open())
        return;
    kind_ = kind;
    goals_ = goals;
    screenRoot_ = screenRoot.weak_from_this();
    hudGemList_ = hudGemList.weak_from_this();
    hudScoreBar_ = hudScoreBar.weak_from_this();
    // Both groups start invisible and onShown fades in just one, so the group of the other kind
    // stays hidden.
    gemGroup_->setAlpha(0);
    scoreGroup_->setAlpha(0);
    // The enum's value serves as the page index, so the order of RoundKind and of the controller's
    // pages must agree.
    kindController_->setSelectedIndex(static_cast<int>(kind));
    if (kind == data::RoundKind::CollectGems)
        GemItem::fillList(*gemList_, GemItem::kRowUrl, goals_);
    else
        scoreLabel_->setText(data::FormatMessage("{0}", targetScore));
}

void LevelTargetIntroWindow::onInit() {
    ui::Component& pane = initContent(kUrl, true);
    playSounds = false;  // an overlay that flies away, not a panel
    kindController_ = &pane.requireController("kind");
    scoreLabel_ = pane.child<ui::TextField>("body/ScoreGroup/ScoreLabel");
    gemList_ = pane.child<ui::List>("body/GemGroup/IntroGemList");
    ribbon_ = pane.child<ui::Object>("body/RibbonImage");
    gemGroup_ = pane.child<ui::Component>("body/GemGroup");
    scoreGroup_ = pane.child<ui::Component>("body/ScoreGroup");
    shell::setMessageTexts(pane, {{"body/RibbonImage/title", "level_goal_title"},
                                     {"body/ScoreGroup/caption", "level_goal_reach"},
                                     {"body/GemGroup/caption", "level_goal_gems"}});
}

void LevelTargetIntroWindow::doShowAnimation() {
    PlayWindow::doShowAnimation();
    ribbon_->setScale(1, kRibbonFromScale);
    ribbon_->tweenScale({1, 1}, kRibbonSec).setEase(ui::Ease::QuadInOut);
}

void LevelTargetIntroWindow::onShown() {
    ui::Component* group = gemGroup_;
    // The label's pop takes 0.3 s and the fade 0.5 s, so the label is back at full scale before
    // flyScore measures and copies it.
    if (kind_ != data::RoundKind::CollectGems) {
        scoreLabel_->setScale(kLabelFromScale, kLabelFromScale);
        scoreLabel_->tweenScale({1, 1}, kLabelPopSec).setEase(ui::Ease::QuadOut);
        group = scoreGroup_;
    }
    group->tweenFade(1, kGroupFadeSec).onComplete([this] { startFlights(); });
}

void LevelTargetIntroWindow::doHideAnimation() {
    PlayWindow::doHideAnimation();
    tweenFade(0, kHideFadeSec).setEase(ui::Ease::QuadIn);
}

void LevelTargetIntroWindow::onHide() {
    PlayWindow::onHide();
    // The score's copy is left alone here: its flight of 0.4 s outlasts the hide fade of 0.3 s,
    // and it has yet to light up the HUD.
    disposeFlyers();
    gemList_->removeChildren(true);
    // Comes last, so the handler finds the gem flyers gone and the intro list empty.
    onClosed();
}

void LevelTargetIntroWindow::onDispose() {
    disposeFlyers();
    if (scoreFlyer_) {
        scoreFlyer_->dispose();
        scoreFlyer_.reset();
    }
    PlayWindow::onDispose();
}

// With three gems the flights start at 0, 0.1 and 0.2 s, the last lands at 0.6 s, and the hide
// begins at 3 x 0.2 = 0.6 s.
void LevelTargetIntroWindow::startFlights() {
    if (kind_ != data::RoundKind::CollectGems) {
        flyScore();
        return;
    }
    // The HUD's slots set the count. With the list gone, n is 0 and the hide timer still runs,
    // with no delay, so the window doesn't stay open.
    auto* hud = alive<ui::List>(hudGemList_);
    const int n = hud ? hud->numItems() : 0;
    for (int i = 0; i < n; ++i) {
        ui::timers().once(*this, "flyGem" + std::to_string(i), float(i) * kGemStaggerSec,
                          [this, i] {
                              // Looked up anew when the timer fires. Row i of the intro pairs with
                              // slot i of the HUD; if either is missing, just that gem is skipped.
                              auto* list = alive<ui::List>(hudGemList_);
                              auto* slot = list ? dynamic_cast<GemItem*>(list->itemAt(i)) : nullptr;
                              auto* source = dynamic_cast<GemItem*>(gemList_->itemAt(i));
                              if (slot && source)
                                  flyGem(*source, *slot);
                          });
    }
    ui::timers().once(*this, "hide", float(n) * kHideAfterPerGemSec, [this] { hide(); });
}

engine::Vec2 LevelTargetIntroWindow::centreInScreen(const ui::Object& o) const {
    const engine::Vec2 centre{o.width() * 0.5f, o.height() * 0.5f};
    auto* screen = alive<ui::Object>(screenRoot_);
    // Without the screen root the point falls back to UI root coordinates.
    return screen ? o.localToOther(centre, *screen) : o.localToRoot(centre);
}

void LevelTargetIntroWindow::flyScore() {
    ui::Root* root = ui::installedRoot();
    auto* bar = alive<ScoreTargetBar>(hudScoreBar_);
    // No later step would close the window on this path, so it hides here.
    if (!root || !bar) {
        hide();
        return;
    }
    ui::TextField* target = bar->targetText();
    auto copy = ui::make<ui::TextField>();
    copy->copyLook(*scoreLabel_);
    copy->setAutoSize(scoreLabel_->isAutoSize());
    copy->setSize(scoreLabel_->size());
    copy->setText(scoreLabel_->text());
    // The pivot sits in the middle because start and end are centres.
    copy->setPivot(0.5f, 0.5f, true);
    copy->setTouchable(false);
    const engine::Vec2 start = centreInScreen(*scoreLabel_);
    const engine::Vec2 end = centreInScreen(*target);
    copy->setPosition(start);
    root->addChild(copy);
    scoreFlyer_ = copy;
    ui::TextField* raw = copy.get();
    FlyAlongCurve(*copy, start, end, kFlySec).onComplete([this, raw] {
        raw->dispose();
        scoreFlyer_.reset();
        if (auto* landed = alive<ScoreTargetBar>(hudScoreBar_)) {
            ui::TextField* text = landed->targetText();
            text->setAlpha(1);
            text->tweenScale({kLandScale, kLandScale}, kLandPopSec).onComplete([text] {
                text->tweenScale({1, 1}, kLandPopSec);
            });
        }
    });
    // The text's size on screen shrinks to the target's.
    const float shrink = scoreLabel_->fontSize() > 0 ? target->fontSize() / scoreLabel_->fontSize() : 1;
    copy->tweenScale({shrink, shrink}, kFlySec);
    scoreLabel_->setAlpha(0);
    // The copy is a child of the UI root, so the window's fade doesn't fade it.
    hide();
}

void LevelTargetIntroWindow::flyGem(GemItem& source, GemItem& slot) {
    ui::Root* root = ui::installedRoot();
    if (!root)
        return;
    const ui::Loader* icon = slot.gemIcon();
    const engine::Vec2 start = centreInScreen(*source.gemIcon());
    const engine::Vec2 end = centreInScreen(*icon);
    auto flyer = ui::make<ui::Loader>();
    flyer->setUrl(slot.iconUrl());
    flyer->setFill(ui::LoaderFill::Fill);
    flyer->setSize(kFlyerSize, kFlyerSize);
    flyer->setPivot(0.5f, 0.5f, true);
    flyer->setPosition(start);
    flyer->setTouchable(false);
    root->addChild(flyer);
    flyers_.push_back(flyer);
    ui::Loader* raw = flyer.get();
    std::weak_ptr<ui::Object> landing = slot.weak_from_this();
    FlyAlongCurve(*flyer, start, end, kFlySec).onComplete([raw, landing] {
        // Only hidden on landing; the flyer stays in flyers_ until disposeFlyers.
        raw->setAlpha(0);
        auto* slot = alive<GemItem>(landing);
        if (!slot)
            return;
        if (auto* audio = board::AudioManager::Instance())
            audio->PlayCollectGem();
        slot->setCountAlpha(1);
        slot->playCollectPulse();
    });
    flyer->tweenResize(icon->size(), kFlySec);
    source.setAlpha(0);
}

void LevelTargetIntroWindow::disposeFlyers() {
    // Runs from both onHide and onDispose; the emptied list makes a second call do nothing.
    for (auto& flyer : flyers_)
        flyer->dispose();
    flyers_.clear();
}

}  // namespace play
