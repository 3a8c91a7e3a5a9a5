#pragma once
// LevelFailedWindow: shown after a lost Adventure round. Repeats the goal
// (the target score, or every gem goal with its full count) and answers true
// (retry) or false (home).

#include <vector>

#include "play/LevelResultWindow.h"

namespace play {

class LevelFailedWindow : public LevelResultWindow {
public:
    static constexpr const char* kUrl = "ui://Main/LevelFailedWindow";

    LevelFailedWindow() : LevelResultWindow(kUrl) {}

    void showFailed(ui::Component& screenRoot, data::RoundKind kind,
                    const std::vector<data::GemGoal>& goals, int targetScore);

    ui::Button* retryButton() const { return retry_; }

protected:
    void onContent(ui::Component& pane) override;

private:
    std::vector<data::GemGoal> goals_;
    ui::Button* retry_ = nullptr;  // owned by the content pane
};

}  // namespace play
