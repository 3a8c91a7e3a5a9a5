#pragma once
// ChallengeDayWindow: the selected day's three kinds of rounds (clear,
// collect, score), how many of each are done, and a start for each kind that
// is not complete.
//
// Starting a kind makes the day current in the DailyChallengeModel, records
// the kind, sets the play mode to Challenge, loads the Challenge play scene
// and hides the window; the play screen then plays the kind's next open
// round. A kind whose rounds are all done, or a day the model does not hold,
// starts nothing. The calendar page creates the window on first use, keeps
// it and disposes it with itself.

#include <cstdint>

#include "data/Enums.h"
#include "shell/PopupWindow.h"
#include "shell/WindowCallback.h"

namespace data {
struct DailyChallengeInfo;
}

namespace ui {
class Button;
}

namespace meta {

class ChallengeRoundRow;

class ChallengeDayWindow : public shell::PopupWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/ChallengeDayWindow";

    // Fills the rows from `info` and shows the window.
    void ShowDay(const data::DailyChallengeInfo& info);
    // Starts the next open round of `kind` on the day on show.
    void StartRound(data::RoundKind kind);

    ChallengeRoundRow& Row(data::RoundKind kind) const;
    std::int64_t DayTime() const { return dayTime_; }

    // Raised after the window has hidden.
    shell::WindowCallback<> onHidden;

protected:
    void onInit() override;
    void onHide() override;

private:
    ChallengeRoundRow* clearRow_ = nullptr;    // "clear"
    ChallengeRoundRow* collectRow_ = nullptr;  // "collect"
    ChallengeRoundRow* scoreRow_ = nullptr;    // "score"
    ui::Button* closeButton_ = nullptr;        // "close"
    // The day on show, by its key: looked up again when a round starts.
    std::int64_t dayTime_ = 0;
};

}  // namespace meta
