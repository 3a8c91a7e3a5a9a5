/*
 * Shows the result of a finished game and passes on the player's choice of what comes next. onInit
 * binds the content once, show refills it for each game, and both buttons meet in press, which
 * hides the window and then calls onHome or onRestart. The bests are read from the game model at
 * each show, so the model must be up to date before it is called.
 */
#include "play/ClassicGameOverWindow.h"

#include <string>

#include "board/AudioManager.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "play/internal/CountUp.h"
#include "play/internal/WindowContent.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace play {

void ClassicGameOverWindow::onInit() {
    auto& content = initContent(kUrl, true);
    home_ = content.child<ui::Button>(kHomeButton);
    restart_ = content.child<ui::Button>(kRestartButton);
    score_ = content.child<ui::TextField>(kScoreText);
    todayBest_ = content.child<ui::Label>(kTodayBest);
    weekBest_ = content.child<ui::Label>(kWeekBest);
    allTimeBest_ = content.child<ui::Label>(kAllTimeBest);
    monthBest_ = content.child<ui::Label>(kMonthBest);
    internal::applyReadingDirection(content);
    shell::setMessageTexts(content, {{"body/title", "result_game_over"},
                                        {"body/scoreCaption", "hud_score"},
                                        {"body/todayBest/caption", "result_best_today"},
                                        {"body/weekBest/caption", "result_best_week"},
                                        {"body/allTimeBest/caption", "result_best_all_time"},
                                        {"body/monthBest/caption", "result_best_month"},
                                        {kHomeButton, "button_home"},
                                        {kRestartButton, "button_restart"}});
    home_->onClick(lifetime(), [this] { press(true); });
    restart_->onClick(lifetime(), [this] { press(false); });
}

// When open() refuses, nothing else runs: no text changes, no sound starts and a count under way
// is left alone.
void ClassicGameOverWindow::show(int score) {
    if (!open())
        return;
    data::GameModel& model = data::TileDropGame::Instance().gameModel();
    todayBest_->setTitle(std::to_string(model.bestScoreToday.get()));
    weekBest_->setTitle(std::to_string(model.bestScoreThisWeek.get()));
    allTimeBest_->setTitle(std::to_string(model.bestScore.get()));
    monthBest_->setTitle(std::to_string(model.bestScoreThisMonth.get()));
    if (auto* audio = board::AudioManager::Instance())
        audio->PlayCountScore();
    // The window is reused, so the last game's score is wiped before the tween's first step.
    // ExpoOut runs fast at first and slows towards the final number.
    score_->setText("0");
    ui::TextField* text = score_;
    internal::countUp(*this, 0, score, kCountSec, ui::Ease::ExpoOut,
                      [text](int n) { text->setText(std::to_string(n)); });
}

void ClassicGameOverWindow::press(bool home) {
    // The test comes before any side effect, so a late tap on home cannot stop sounds after
    // restart has won.
    if (isClosing())
        return;
    if (home) {
        if (auto* audio = board::AudioManager::Instance())
            audio->StopEffects();
    }
    // The hide starts before the callback, so the screen's answer, such as a new round, runs with
    // this window already closing.
    hide();
    if (home)
        onHome();
    else
        onRestart();
}

}  // namespace play
