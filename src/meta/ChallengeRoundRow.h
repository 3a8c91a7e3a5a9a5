#pragma once
// ChallengeRoundRow: one kind of a day's rounds in the day window: how many
// of its rounds are done and a button that starts the next one.
//
// The controller "progress" shows 0, 1 or 2 rounds done on pages 0-2 and the
// kind complete on page 3 (where the package offers no start); "layout" is
// page 0 for a kind of one round, page 1 for several. SetTotal comes first.

#include "arch/Signal.h"
#include "ui/Label.h"

namespace ui {
class Button;
class Controller;
}  // namespace ui

namespace meta {

class ChallengeRoundRow : public ui::Label {
public:
    static constexpr const char* kUrl = "ui://Main/ChallengeRoundRow";
    static constexpr int kCompletePage = 3;

    void onConstruct() override;

    void SetTotal(int total);
    // Ignored when above the total.
    void SetDone(int done);
    int Total() const { return total_; }
    int Done() const { return done_; }
    ui::Button& StartButton() const { return *startButton_; }

    // The start button was clicked.
    arch::Signal<> onStart;

private:
    ui::Controller* progress_ = nullptr;
    ui::Controller* layout_ = nullptr;
    ui::Button* startButton_ = nullptr;  // "start"
    int total_ = 0;
    int done_ = 0;
};

}  // namespace meta
