#pragma once
// LevelResultWindow: what the level-complete and level-failed windows share:
// a modal full-screen PlayWindow that repeats the round's goal (the target
// score, or a row of gem goals) and answers its opener with one bool.
//
// The content pane comes from the subclass's package; it holds the goal-kind
// controller "kind" (Score, CollectGems), the text ScoreText, the list
// GemList and the button HomeButton, which answers false. One answer per
// showing, given to onResult once the window has hidden: the first button
// wins, and from the start of the hide every other does nothing. A window
// disposed before it has hidden tells no one.
//
// Hooks a subclass may override: onContent (find its own children).

#include <vector>

#include "data/Enums.h"
#include "data/records/RoundData.h"
#include "play/PlayWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Button;
class Controller;
class List;
class TextField;
}  // namespace ui

namespace play {

class GemItem;

class LevelResultWindow : public PlayWindow {
public:
    // Set once by the opener, with its lifetime.
    shell::WindowCallback<bool> onResult;

    ui::Button* homeButton() const { return home_; }
    ui::TextField* scoreText() const { return score_; }
    ui::List* gemList() const { return gemList_; }

protected:
    explicit LevelResultWindow(const char* url) : url_(url) {}

    void onInit() override;
    void onHide() override;
    // Runs once, at the end of onInit, with the content pane.
    virtual void onContent(ui::Component& /*pane*/) {}

    // Shows the window with the goal kind's page; false when it was showing
    // already.
    bool showGoalPage(data::RoundKind kind);
    // A fresh row of gem goals, one slot per goal, in goal order.
    std::vector<GemItem*> fillGemRow(const std::vector<data::GemGoal>& goals);
    void showTargetScore(int targetScore);
    // The answer of this showing, when it is the first.
    void answer(bool value);

private:
    const char* url_;
    bool answered_ = false;
    bool result_ = false;
    ui::Controller* kind_ = nullptr;  // owned by the content pane
    ui::TextField* score_ = nullptr;
    ui::List* gemList_ = nullptr;
    ui::Button* home_ = nullptr;
};

}  // namespace play
