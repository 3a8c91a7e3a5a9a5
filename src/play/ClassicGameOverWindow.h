#pragma once
// ClassicGameOverWindow: the end of a Classic game that did not raise the
// best score. It counts the game's score up from 0 and shows the best scores
// of the day, the week, all time and the month, with home and restart.
// Package: ui://Main/GameOverWindow, full screen, modal.
//
// The Classic screen creates it once a visit (keepWindow) and shows it at
// each such game end. Home and restart start the hide and call onHome or
// onRestart in the same frame; home also cuts the count sound. The first
// button wins: once the hide has begun, taps do nothing. The count is a
// tween of the window and dies with it.

#include "play/PlayWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Button;
class Label;
class TextField;
}  // namespace ui

namespace play {

class ClassicGameOverWindow final : public PlayWindow {
public:
    static constexpr const char* kUrl = "ui://Main/GameOverWindow";
    static constexpr const char* kHomeButton = "body/home";
    static constexpr const char* kRestartButton = "body/next";
    static constexpr const char* kScoreText = "body/number";
    static constexpr const char* kTodayBest = "body/todayBest";
    static constexpr const char* kWeekBest = "body/weekBest";
    static constexpr const char* kAllTimeBest = "body/allTimeBest";
    static constexpr const char* kMonthBest = "body/monthBest";
    static constexpr float kCountSec = 1.5f;

    // Set once by the Classic screen, with its lifetime.
    shell::WindowCallback<> onRestart;
    shell::WindowCallback<> onHome;

    // Shows the window (nothing when it already shows), fills the four bests
    // from the game model and counts 0 → `score`.
    void show(int score);

protected:
    void onInit() override;

private:
    void press(bool home);

    ui::Button* home_ = nullptr;  // owned by the content pane
    ui::Button* restart_ = nullptr;
    ui::TextField* score_ = nullptr;
    ui::Label* todayBest_ = nullptr;
    ui::Label* weekBest_ = nullptr;
    ui::Label* allTimeBest_ = nullptr;
    ui::Label* monthBest_ = nullptr;
};

}  // namespace play
