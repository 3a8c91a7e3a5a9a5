#pragma once
// DailyTasksPage: the home screen's tasks tab: today's three tasks, the time
// until they renew, the week's prize bar and the day of the prize week.
//
// Built by the toolkit from ui://Main/DailyTasksPage each time the home
// screen loads; it follows the task model from then on (slot writes, the
// claimed stage, a new day or week) and renews the countdown every second.
// A row's go button takes the player to the task's mode; its claim button
// collects the task's points, which may grant weekly stages at once, and
// then shows it: the points fly into the bar, and any granted items then fly
// into the home tab. Everything is granted before anything flies, so a fly
// cut short (the page disposed) loses nothing; the timer, the subscriptions
// and the flies all end with the page.
//
// The home screen hands over its home and tasks tab buttons (SetTabBadges);
// the tasks tab's badge counts today's tasks not yet claimed.

#include <array>
#include <memory>
#include <vector>

#include "arch/Connection.h"
#include "data/ItemInfo.h"
#include "ui/Component.h"

namespace data {
class DailyTaskModel;
class DailyTaskSystem;
struct DailyTaskInfo;
}  // namespace data

namespace ui {
class TextField;
}

namespace meta {

class BadgeButton;
class DailyTaskRow;
class WeeklyPrizeBar;

class DailyTasksPage final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/DailyTasksPage";
    static constexpr int kRows = 3;
    static constexpr float kCountdownIntervalSec = 1.0f;

    void onConstruct() override;

    // The home screen's first two tab buttons: granted chest items fly into
    // the home tab, and the tasks tab carries the badge. Either may be null.
    void SetTabBadges(BadgeButton* homeButton, BadgeButton* tasksButton);

    void RefreshTasks();
    void RefreshWeekly();
    void UpdateDailyCountdown();
    void UpdateTabBadge();

    // A row's go button: the task's mode, by its go action.
    void GoToTask(int taskSn, int taskId);
    // A row's claim button. Only a slot showing `taskId` in RewardAvailable
    // is claimed; any other press does nothing.
    void ClaimTask(int taskSn, int taskId);

    DailyTaskRow& row(int index) const { return *rows_[static_cast<std::size_t>(index)]; }
    WeeklyPrizeBar& prizeBar() const { return *prizeBar_; }
    ui::TextField& countdownText() const { return *dailyCountdownText_; }
    ui::TextField& weekDayText() const { return *weekDayText_; }

protected:
    void onDispose() override;

private:
    void OnTaskSlotChanged(int slot, const data::DailyTaskInfo& info);
    void OnPointsArrived(const std::vector<data::ItemInfo>& chestItems);

    data::DailyTaskModel* model_ = nullptr;    // the container's, lives for the process
    data::DailyTaskSystem* system_ = nullptr;  // likewise
    std::array<DailyTaskRow*, kRows> rows_{};  // children, owned by the tree
    WeeklyPrizeBar* prizeBar_ = nullptr;
    ui::TextField* dailyCountdownText_ = nullptr;
    ui::TextField* weekDayText_ = nullptr;
    // The home screen's tab bar owns these; watched, so a bar gone first is
    // simply not touched.
    std::weak_ptr<ui::Object> homeButton_;
    std::weak_ptr<ui::Object> tasksButton_;
    arch::Lifetime unregisterList_;  // last: released before the fields above
};

}  // namespace meta
