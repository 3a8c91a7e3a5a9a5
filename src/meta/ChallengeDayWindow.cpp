/*
 * Lists a day's three kinds of rounds and hands the chosen one to the play scene through the
 * models. ShowDay fills the rows and remembers only the day's key; a row's start button leads to
 * StartRound, which finds the day again by that key, checks it and records day, kind and play mode
 * before the scene loads. A refused start is logged and leaves the window open.
 */
#include "meta/ChallengeDayWindow.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/progress/DailyChallengeModel.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "meta/ChallengeRoundRow.h"
#include "shell/SceneNames.h"
#include "shell/WindowNames.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Factory.h"

namespace meta {
namespace {

constexpr const char* kTag = "challenge";

}  // namespace

void ChallengeDayWindow::onInit() {
    shell::requireContentFrom(*this, kContentUrl);
    shell::PopupWindow::onInit();
    center();
    setModal(true);
    playSounds = true;

    ui::Component& content = *contentPane();
    clearRow_ = content.child<ChallengeRoundRow>("body/clear");
    collectRow_ = content.child<ChallengeRoundRow>("body/collect");
    scoreRow_ = content.child<ChallengeRoundRow>("body/score");
    closeButton_ = content.child<ui::Button>(shell::names::kClose);
    shell::setMessageTexts(content, {{"body/title", "challenge_title"}});
    const std::pair<ChallengeRoundRow*, const char*> rows[] = {
        {clearRow_, "challenge_kind_clear"},
        {collectRow_, "challenge_kind_collect"},
        {scoreRow_, "challenge_kind_score"}};
    // The three rows are built alike, so the kind's title is set here per row, together with the
    // shared play text.
    for (const auto& [row, key] : rows) {
        shell::setMessageTexts(*row, {{"title", key}, {"start", "button_play"}});
    }

    lifetime().add(clearRow_->onStart.connect([this] { StartRound(data::RoundKind::DailyClear); }));
    lifetime().add(
        collectRow_->onStart.connect([this] { StartRound(data::RoundKind::DailyCollect); }));
    lifetime().add(scoreRow_->onStart.connect([this] { StartRound(data::RoundKind::DailyScore); }));
    closeButton_->onClick(lifetime(), [this] { hide(); });
}

// A kind other than collect or score gives the clear row, so the result is always one of the
// three.
ChallengeRoundRow& ChallengeDayWindow::Row(data::RoundKind kind) const {
    switch (kind) {
        case data::RoundKind::DailyCollect:
            return *collectRow_;
        case data::RoundKind::DailyScore:
            return *scoreRow_;
        default:
            return *clearRow_;
    }
}

void ChallengeDayWindow::ShowDay(const data::DailyChallengeInfo& info) {
    // The row pointers are null until onInit has run, so the rows are touched only after show().
    show();
    // Totals go in before the done counts: a row ignores a count above its total, and a new row's
    // total is 0.
    clearRow_->SetTotal(3);
    collectRow_->SetTotal(3);
    scoreRow_->SetTotal(1);
    clearRow_->SetDone(info.CompletedClearCount());
    collectRow_->SetDone(info.CompletedCollectCount());
    scoreRow_->SetDone(info.ScoreRoundDone());
    dayTime_ = info.time;
}

void ChallengeDayWindow::StartRound(data::RoundKind kind) {
    auto& game = data::TileDropGame::Instance();
    auto& challenges = game.get<data::DailyChallengeModel>();
    // A null day skips the check below and is turned away by SetCurrentChallenge instead. For a
    // known day, 3 of 3 clear rounds done stops here, while 2 of 3 goes on.
    const data::DailyChallengeInfo* day = challenges.FindChallengeAt(dayTime_);
    // The play screen plays the kind's next open round and needs one.
    if (day && day->CompletedCount(kind) >= day->RoundCount(kind)) {
        engine::logWarn(kTag, "every round of kind ", static_cast<int>(kind),
                        " is done; nothing to start");
        return;
    }
    if (!challenges.SetCurrentChallenge(dayTime_)) {
        engine::logWarn(kTag, "no challenge on day ", dayTime_, "; nothing to start");
        return;
    }
    // Kind and play mode change only once the day has been accepted, so a refused start leaves
    // both as they were. They must be set before the scene is loaded.
    challenges.currentRoundKind = kind;
    game.gameModel().playMode = data::PlayMode::Challenge;
    // Without an app the models are still set and the window still hides; only the scene change is
    // left out.
    if (engine::hasApp())
        engine::app().loadScene(shell::scenes::kChallengePlay);
    hide();
}

void ChallengeDayWindow::onHide() {
    shell::PopupWindow::onHide();
    onHidden();
}

}  // namespace meta
