#pragma once
// LevelResultWindow: what the level-complete and level-failed windows share:
// a modal full-screen FadeWindow that repeats the round's goal (the target
// score, or a row of gem goals) and answers its opener with one bool.
//
// The content pane comes from the subclass's package; it holds the goal-kind
// controller "kind" (Score, CollectGems), the text ScoreText, the list
// GemList and the button HomeButton, which answers false. One answer per
// showing, given to onResult once the window has hidden; from the first
// answer on, every other button does nothing, and a window disposed before
// it has hidden tells no one.
//
// Hooks a subclass may override: onContent (find its own children).

#include <functional>
#include <vector>

#include "data/Enums.h"
#include "data/records/RoundData.h"
#include "play/internal/OneAnswer.h"
#include "shell/FadeWindow.h"

namespace ui {
class Button;
class Controller;
class List;
class TextField;
}  // namespace ui

namespace play {

class GemItem;

class LevelResultWindow : public shell::FadeWindow {
public:
    std::function<void(bool)> onResult;

    ui::Button* homeButton() const { return home_; }
    ui::TextField* scoreText() const { return score_; }
    ui::List* gemList() const { return gemList_; }

protected:
    explicit LevelResultWindow(const char* url) : url_(url) {}

    void onInit() override;
    void onHide() override;
    // Runs once, at the end of onInit, with the content pane.
    virtual void onContent(ui::Component& /*pane*/) {}

    // Shows the window with the goal kind's page; false when it could not.
    bool showGoalPage(data::RoundKind kind);
    // A fresh row of gem goals, one slot per goal, in goal order.
    std::vector<GemItem*> fillGemRow(const std::vector<data::GemGoal>& goals);
    void showTargetScore(int targetScore);
    void answer(bool value);

private:
    const char* url_;
    internal::OneAnswer<bool> answer_;
    ui::Controller* kind_ = nullptr;  // owned by the content pane
    ui::TextField* score_ = nullptr;
    ui::List* gemList_ = nullptr;
    ui::Button* home_ = nullptr;
};

}  // namespace play
