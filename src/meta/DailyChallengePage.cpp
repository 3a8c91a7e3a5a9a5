/*
 * Runs the Challenge calendar: it shows a month, follows the selected day and opens the windows
 * that start rounds or report results. RefreshMonth is the centre: it refills every part from the
 * model, and the grid's selection comes back through OnDaySelected, which stores the day and
 * updates the buttons. On construction a pending result is shown first; otherwise newly earned
 * points fly to the trophy. The selected day lives in the model, while the month on show is kept
 * here.
 */
#include "meta/DailyChallengePage.h"

#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/DailyChallengeModel.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "meta/BadgeButton.h"
#include "meta/CalendarNames.h"
#include "meta/ChallengeCalendarGrid.h"
#include "meta/ChallengeDayWindow.h"
#include "meta/ChallengeResultWindow.h"
#include "meta/MonthTrophyProgress.h"
#include "meta/TrophiesHistoryPage.h"
#include "meta/TrophyBadge.h"
#include "meta/internal/RightToLeft.h"
#include "play/EffectHolder.h"
#include "play/EffectTable.h"
#include "shell/SceneNames.h"
#include "shell/UIHelper.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Graph.h"
#include "ui/Loader.h"
#include "ui/Settings.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace meta {
namespace {

constexpr int kFullDayPoints = 7;
constexpr double kGainDelaySec = 0.1;
constexpr float kGainGrowSec = 0.3f;
constexpr float kGainIconScale = 1.5f;
constexpr float kGainStartScale = 0.1f;

// Months counted from year 0, so months compare and step as integers.
int monthIndex(int year, int month) {
    // December 2023 is 2023 * 12 + 11 = 24287 and January 2024 is 24288, so a step across the
    // year's end is still a step of one.
    return year * 12 + month - 1;
}
// Uses local time, as the day starts are local midnights.
int monthIndexOf(std::int64_t unixMs) {
    const engine::CivilTime t = engine::toLocalCivil(unixMs);
    return monthIndex(t.year, t.month);
}

}  // namespace

DailyChallengePage::DailyChallengePage() = default;
// Destroying a std::unique_ptr needs the complete type, and EffectHolder's header is included
// here.
DailyChallengePage::~DailyChallengePage() = default;

data::DailyChallengeModel& DailyChallengePage::model() const {
    return data::TileDropGame::Instance().get<data::DailyChallengeModel>();
}

void DailyChallengePage::onConstruct() {
    calendarGrid_ = child<ChallengeCalendarGrid>("grid");
    monthProgress_ = child<MonthTrophyProgress>("progress");
    trophyBadge_ = child<TrophyBadge>("badge");
    playButton_ = child<ui::Button>("play");
    previousMonthButton_ = child<ui::Button>("prevMonth");
    nextMonthButton_ = child<ui::Button>("nextMonth");
    trophiesButton_ = child<ui::Button>("trophies");
    monthTitle_ = child<ui::TextField>("title");
    effectGraph_ = child<ui::Graph>(kEffectGraph);
    // Right to left, earlier months lie to the right.
    if (ui::settings().rightToLeft)
        internal::mirrorArrows(*previousMonthButton_, *nextMonthButton_);
    shell::setMessageTexts(*this, {{"play", "button_play"}, {"trophies", "trophies_title"}});
    // Connected before the RefreshMonth below, so that the first selection already reaches the
    // model.
    lifetime().add(calendarGrid_->onDaySelected.connect(
        [this](std::int64_t dayStart) { OnDaySelected(dayStart); }));

    auto& challenges = model();
    previousMonthButton_->onClick(lifetime(), [this] { ShowPreviousMonth(); });
    nextMonthButton_->onClick(lifetime(), [this] { ShowNextMonth(); });
    trophiesButton_->onClick(lifetime(), [this] { OpenTrophiesHistory(); });
    playButton_->onClick(lifetime(), [this] { OpenDayWindow(); });

    RefreshMonth(challenges.calendarYear, challenges.calendarMonth, challenges.selectedDay);
    // While a result is pending the points animation is held back; OnResultClosed starts it when
    // the player chooses not to continue.
    if (challenges.resultPending)
        ShowPendingResult();
    else
        StartPointsGain();
    SetUpEffect();
}

void DailyChallengePage::SetTabBadges(BadgeButton* /*firstTabBadge*/,
                                      BadgeButton* challengeTabBadge) {
    // Kept so that it can be locked on use and does not keep the button alive. Passing null
    // forgets the earlier button.
    challengeTabBadge_ = challengeTabBadge
                             ? std::static_pointer_cast<BadgeButton>(
                                   challengeTabBadge->shared_from_this())
                             : std::shared_ptr<BadgeButton>();
    UpdateTabBadge();
}

void DailyChallengePage::RefreshMonth(int year, int month, std::int64_t selectedDay) {
    // Set before the grid is filled: its selection leads to UpdateNavButtons, which reads the
    // month on show.
    shownYear_ = year;
    shownMonth_ = month;
    auto& challenges = model();
    const auto days = challenges.GetMonthChallenges(year, month);
    monthProgress_->SetProgress(challenges.GetMonthPoints(year, month),
                                challenges.GetMonthMaxPoints(year, month));
    calendarGrid_->FillMonth(year, month, days, selectedDay);
    monthTitle_->setText(MonthTitle(year, month));
    if (const int badge = challenges.GetMonthBadgeId(year, month); badge > 0)
        trophyBadge_->SetIcon(challenges.GetMonthBadgeRes(badge, year, month).value_or(""));
    // Needed even though OnDaySelected calls it too: when the selected day is not in this month,
    // the grid emits nothing.
    UpdateNavButtons();
    UpdateTabBadge();
}

void DailyChallengePage::UpdateNavButtons() {
    auto& challenges = model();
    // A finished day (7 points, Gold) has nothing left to play.
    bool finished = false;
    // A day without a record leaves the play button enabled. The month test stops a finished day
    // of another month from disabling it.
    if (const data::DailyChallengeInfo* day = challenges.FindChallengeAt(challenges.selectedDay))
        finished = monthIndexOf(day->time) == monthIndex(shownYear_, shownMonth_) &&
                   day->DayGrade() == data::TrophyGrade::Gold;
    playButton_->setEnabled(!finished);

    const int shown = monthIndex(shownYear_, shownMonth_);
    // Browsing is bounded by the current month above and the month of the first play day below. On
    // either bound the button that would step past it is disabled.
    nextMonthButton_->setEnabled(shown < monthIndexOf(data::TimeUtil::NowMs()));
    previousMonthButton_->setEnabled(shown > monthIndexOf(challenges.firstPlayDay.get()));
}

void DailyChallengePage::OnDaySelected(std::int64_t dayStart) {
    // Stored first, because UpdateNavButtons looks the day up through the model.
    model().selectedDay = dayStart;
    UpdateNavButtons();
}

void DailyChallengePage::ShowMonth(int index) {
    // The old day belongs to the month being left. Passing 0 lets the grid choose today or the
    // month's last day, and OnDaySelected then stores that choice.
    model().selectedDay = 0;
    // Reverses monthIndex: 24287 / 12 is 2023 and 24287 % 12 + 1 is 12, December 2023.
    RefreshMonth(index / 12, index % 12 + 1, 0);
}

void DailyChallengePage::ShowPreviousMonth() {
    ShowMonth(monthIndex(shownYear_, shownMonth_) - 1);
}

void DailyChallengePage::ShowNextMonth() {
    ShowMonth(monthIndex(shownYear_, shownMonth_) + 1);
}

void DailyChallengePage::OpenDayWindow() {
    auto& challenges = model();
    const data::DailyChallengeInfo info = challenges.GetChallengeAt(challenges.selectedDay);
    // A day start of 0 or less means there is no challenge to show, so no window is created.
    if (info.time <= 0)
        return;
    // Made on first use and reused afterwards; onDispose ends it together with the page.
    if (!dayWindow_)
        dayWindow_ = ui::make<ChallengeDayWindow>();
    dayWindow_->ShowDay(info);
}

void DailyChallengePage::OpenTrophiesHistory() {
    if (!trophiesPage_)
        trophiesPage_ = ui::make<TrophiesHistoryPage>();
    trophiesPage_->ShowYear();
}

void DailyChallengePage::UpdateTabBadge() {
    // The lock fails once the button is destroyed; isDisposed() covers one that is disposed but
    // still referenced elsewhere.
    auto badge = challengeTabBadge_.lock();
    if (!badge || badge->isDisposed())
        return;
    // A day without a challenge reads as 0 points, so the badge shows.
    badge->SetBadge(1, model().GetTodayChallenge().points != kFullDayPoints);
}

void DailyChallengePage::ShowPendingResult() {
    auto& challenges = model();
    const data::DailyChallengeInfo* info = challenges.currentChallenge();
    if (!info)
        return;  // the flag stays for a later construction
    if (!resultWindow_) {
        resultWindow_ = ui::make<ChallengeResultWindow>();
        resultWindow_->onClosed.set(lifetime(),
                                    [this](bool continueDay) { OnResultClosed(continueDay); });
    }
    // NextKind gives -1 when no kind is left to play, which the window shows as the whole day
    // done.
    const int next = info->NextKind();
    // Cleared only when the result is really shown, so it appears once and is not repeated at the
    // next construction.
    challenges.resultPending = false;
    resultWindow_->ShowResult(challenges.currentRoundKind, next == -1);
}

void DailyChallengePage::OnResultClosed(bool continueDay) {
    auto& challenges = model();
    // Refreshed for either choice, so the calendar behind the window is up to date before the page
    // goes on.
    RefreshMonth(shownYear_, shownMonth_, challenges.selectedDay);
    // Only closing starts the animation. Continuing leaves showPoints behind points, so the gain
    // remains for a later StartPointsGain.
    if (!continueDay) {
        StartPointsGain();
        return;
    }
    const data::DailyChallengeInfo* info = challenges.currentChallenge();
    const int next = info ? info->NextKind() : -1;
    if (next == -1)
        return;  // the day is done: nothing to continue with
    // Any value but -1 is the numeric value of a RoundKind, so it can be cast directly.
    challenges.currentRoundKind = static_cast<data::RoundKind>(next);
    if (engine::hasApp())
        engine::app().loadScene(shell::scenes::kChallengePlay);
}

void DailyChallengePage::StartPointsGain() {
    // The page is named as the routine's owner, which ties the routine's life to it.
    ui::timers().startRoutine(PointsGainAnimation(), {this});
}

engine::Routine DailyChallengePage::PointsGainAnimation() {
    // Stopped when the page is disposed: every step below may use `this`.
    // The day is read afresh after each wait (the list may grow meanwhile).
    const data::DailyChallengeInfo* info = model().currentChallenge();
    if (!info)
        co_return;
    // With 5 points earned and 2 already shown the gain is 3. Without new points the routine ends
    // here, before any wait.
    const int gain = info->points - info->showPoints;
    if (gain <= 0)
        co_return;
    co_await engine::waitSeconds(kGainDelaySec);

    ui::Loader& trophy = *monthProgress_->TrophyIcon();
    // The icon's address and the sizes below are copied into locals, so the steps after the next
    // wait do not read the trophy again.
    const std::string url = trophy.url();
    const engine::Vec2 start{width() * 0.5f, height() * 0.5f};
    // The trophy's local origin converted to this page's space, the same space as start, so both
    // ends of the flight can be compared.
    const engine::Vec2 target = trophy.localToOther({0, 0}, *this);
    const engine::Vec2 targetSize = trophy.size();
    // A trophy 40 wide gives a flying icon 60 wide, which then grows from a tenth of that size to
    // the whole.
    const engine::Vec2 iconSize{targetSize.x * kGainIconScale, targetSize.y * kGainIconScale};
    auto icon = ui::make<ui::Loader>();
    icon->setUrl(url);
    icon->setFill(ui::LoaderFill::Fill);
    icon->setSize(iconSize);
    // The pivot in the middle makes the icon grow evenly around the page's centre.
    icon->setPivot(0.5f, 0.5f, true);
    icon->setPosition(start);
    icon->setScale(kGainStartScale, kGainStartScale);
    // Keeps the passing icon from taking clicks meant for the calendar beneath it.
    icon->setTouchable(false);
    addChild(icon);
    icon->tweenScale({1, 1}, kGainGrowSec);
    // The same duration as the tween, so the icon has reached full size when it is removed.
    co_await engine::waitSeconds(kGainGrowSec);

    // The burst takes over from the single icon at the same point and size, so the icon must go
    // first or both would show.
    icon->dispose();
    co_await shell::UIHelper::FlyIconBurst(start, target, targetSize, iconSize, url, gain, *this);

    auto& challenges = model();
    // Looked up again because the waits may have made the earlier pointer stale. Marking the
    // points as shown brings the gain to 0, and saving keeps it from being animated again.
    if (data::DailyChallengeInfo* day = challenges.currentChallenge()) {
        day->SyncShownPoints();
        challenges.SaveChallenges();
    }
    // Reads the month now on show, as the player may have turned the page during the animation.
    RefreshMonth(shownYear_, shownMonth_, challenges.selectedDay);
}

void DailyChallengePage::SetUpEffect() {
    // The holder scales the effect for the screen and replaces what it showed.
    if (!effectHolder_)
        effectHolder_ = std::make_unique<play::EffectHolder>(*effectGraph_);
    effectHolder_->show(play::effects::kCalendarTrophy);
}

void DailyChallengePage::onDispose() {
    // These windows are made by the page but not added as its children, so they are disposed here
    // by hand. One that was never opened is still null.
    for (ui::Window* w : {static_cast<ui::Window*>(dayWindow_.get()),
                          static_cast<ui::Window*>(resultWindow_.get()),
                          static_cast<ui::Window*>(trophiesPage_.get())})
        if (w)
            w->dispose();
    // The holder was built on effectGraph_, a child of this page, so it is cleared before the base
    // class disposes the component.
    if (effectHolder_)
        effectHolder_->clear();
    ui::Component::onDispose();
}

}  // namespace meta
