#pragma once
// DailyChallengePage: the home screen's Challenge tab. One month of daily
// challenges as a calendar, the month's trophy progress and badge, month
// navigation from the first run's month to the current one, the selected
// day's window (where rounds start) and the yearly trophy history.
//
// Built from ui://Challenge/DailyChallengePage each time the home scene
// loads. On construction it opens on the model's calendar month with the
// model's selected day; when a Challenge game left a result pending it shows
// the result window, otherwise it flies the points won and not yet shown
// into the month's trophy (PointsGainAnimation).
//
// The page owns its windows (created on first use) and its effect; the
// points fly runs on ui::timers() bound to the page. Disposing the page
// disposes its windows, clears its effect and stops the fly, and nothing of
// them runs afterwards.

#include <cstdint>
#include <memory>

#include "data/Enums.h"
#include "engine/Routine.h"
#include "ui/Component.h"

namespace data {
class DailyChallengeModel;
}

namespace play {
class EffectHolder;
}

namespace ui {
class Button;
class Graph;
class TextField;
}  // namespace ui

namespace meta {

class BadgeButton;
class ChallengeCalendarGrid;
class ChallengeDayWindow;
class ChallengeResultWindow;
class MonthTrophyProgress;
class TrophiesHistoryPage;
class TrophyBadge;

class DailyChallengePage : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Challenge/DailyChallengePage";
    static constexpr const char* kEffectGraph = "effect";

    DailyChallengePage();
    ~DailyChallengePage() override;

    void onConstruct() override;

    // The home screen's tab buttons: the page drives the Challenge tab's
    // badge, held weakly (the first tab's is the tasks page's).
    void SetTabBadges(BadgeButton* firstTabBadge, BadgeButton* challengeTabBadge);

    // Shows the month and redraws everything for it, selecting `selectedDay`
    // (0: the month's default day).
    void RefreshMonth(int year, int month, std::int64_t selectedDay);
    void UpdateNavButtons();
    // Shows 1 on the Challenge tab until today's challenge has all 7 points.
    void UpdateTabBadge();

    void ShowPreviousMonth();
    void ShowNextMonth();
    void OpenDayWindow();
    void OpenTrophiesHistory();

    // The result window for the kind just finished, once per pending result.
    void ShowPendingResult();
    void OnResultClosed(bool continueDay);
    // Flies the current day's unshown points into the month trophy, then
    // counts them in. Runs on ui::timers(), stopped when the page is disposed.
    void StartPointsGain();

    int ShownYear() const { return shownYear_; }
    int ShownMonth() const { return shownMonth_; }
    // Created on first use; nullptr before.
    ChallengeDayWindow* DayWindow() const { return dayWindow_.get(); }
    ChallengeResultWindow* ResultWindow() const { return resultWindow_.get(); }
    TrophiesHistoryPage* TrophiesPage() const { return trophiesPage_.get(); }
    play::EffectHolder* Effect() const { return effectHolder_.get(); }

protected:
    void onDispose() override;

private:
    engine::Routine PointsGainAnimation();
    void OnDaySelected(std::int64_t dayStart);
    void ShowMonth(int monthIndex);
    void SetUpEffect();
    data::DailyChallengeModel& model() const;

    ChallengeCalendarGrid* calendarGrid_ = nullptr;  // "grid"
    MonthTrophyProgress* monthProgress_ = nullptr;   // "progress"
    TrophyBadge* trophyBadge_ = nullptr;             // "badge"
    ui::Button* playButton_ = nullptr;               // "play"
    ui::Button* previousMonthButton_ = nullptr;      // "prevMonth"
    ui::Button* nextMonthButton_ = nullptr;          // "nextMonth"
    ui::Button* trophiesButton_ = nullptr;           // "trophies"
    ui::TextField* monthTitle_ = nullptr;            // "title"
    ui::Graph* effectGraph_ = nullptr;               // "effect"
    int shownYear_ = 0;
    int shownMonth_ = 0;  // 1-12

    std::shared_ptr<ChallengeDayWindow> dayWindow_;
    std::shared_ptr<ChallengeResultWindow> resultWindow_;
    std::shared_ptr<TrophiesHistoryPage> trophiesPage_;
    std::unique_ptr<play::EffectHolder> effectHolder_;  // shows in effectGraph_
    std::weak_ptr<BadgeButton> challengeTabBadge_;
};

}  // namespace meta
