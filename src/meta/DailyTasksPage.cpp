/*
 * Keeps the tasks tab in step with the task model and turns row clicks into scene changes or
 * claims. Construction fills the rows and the prize bar once, and from then on slot observers, bus
 * events and a repeating timer drive the same refresh methods. A claim runs in two stages:
 * ClaimTask grants the points and stages at once and starts the points fly, and OnPointsArrived
 * then updates the bar and sends granted items on. The tab buttons arrive separately through
 * SetTabBadges, and the badge is left alone until then.
 */
#include "meta/DailyTasksPage.h"

#include <algorithm>

#include "arch/EventBus.h"
#include "data/Enums.h"
#include "data/GameModel.h"
#include "data/Language.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/DailyTaskModel.h"
#include "data/progress/DailyTaskSystem.h"
#include "data/progress/TaskEvents.h"
#include "data/tables/DailyTaskTable.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "meta/BadgeButton.h"
#include "meta/DailyTaskRow.h"
#include "meta/WeeklyPrizeBar.h"
#include "shell/SceneNames.h"
#include "shell/UIHelper.h"
#include "shell/WindowContent.h"
#include "ui/Image.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace meta {

namespace {

constexpr const char* kWeekDayMsg = "weekly_day";
constexpr const char* kCountdownMsg = "tasks_reset_in";

engine::Vec2 topLeftInRoot(const ui::Object& o) {
    return o.localToRoot({0, 0});
}

}  // namespace

void DailyTasksPage::onConstruct() {
    auto& game = data::TileDropGame::Instance();
    model_ = &game.get<data::DailyTaskModel>();
    system_ = &game.get<data::DailyTaskSystem>();
    for (int i = 0; i < kRows; ++i)
        rows_[static_cast<std::size_t>(i)] = child<DailyTaskRow>("task" + std::to_string(i + 1));
    prizeBar_ = child<WeeklyPrizeBar>("weekly");
    dailyCountdownText_ = child<ui::TextField>("countdown");
    weekDayText_ = child<ui::TextField>("weekDay");
    shell::setMessageTexts(*this, {{"title", "tasks_title"}, {"weeklyTitle", "weekly_title"}});

    RefreshTasks();
    RefreshWeekly();

    data::DailyTaskModel::Slot* slots[kRows] = {&model_->taskSlot1, &model_->taskSlot2,
                                                &model_->taskSlot3};
    // Slots are numbered from 1 and rows from 0, so index 0 reports as slot 1 and
    // OnTaskSlotChanged subtracts the 1 again. The index is captured by value because the
    // observers outlive the loop.
    for (int i = 0; i < kRows; ++i) {
        unregisterList_.add(slots[i]->observe(
            [this, i](const data::DailyTaskInfo& info) { OnTaskSlotChanged(i + 1, info); }));
    }
    unregisterList_.add(
        model_->lastClaimedStage.observe([this](int stage) { prizeBar_->claimedStage = stage; }));
    for (DailyTaskRow* r : rows_) {
        unregisterList_.add(r->onGo([this](int sn, int id) { GoToTask(sn, id); }));
        unregisterList_.add(r->onClaim([this](int sn, int id) { ClaimTask(sn, id); }));
    }
    unregisterList_.add(arch::bus().subscribe<data::NewWeeklyPrizeEvent>(
        [this](const data::NewWeeklyPrizeEvent&) { RefreshWeekly(); }));
    unregisterList_.add(arch::bus().subscribe<data::NewDailyEvent>(
        [this](const data::NewDailyEvent&) { RefreshTasks(); }));
    // Owned by the page: it stops when the page is disposed.
    ui::timers().add(*this, "countdown", kCountdownIntervalSec, ui::TimerService::kForever,
                     [this] { UpdateDailyCountdown(); });
    UpdateTabBadge();
}

void DailyTasksPage::SetTabBadges(BadgeButton* homeButton, BadgeButton* tasksButton) {
    // Calling weak_from_this through a null pointer would be undefined, so a null button becomes
    // an empty weak pointer, whose lock() later yields null.
    homeButton_ = homeButton ? homeButton->weak_from_this() : std::weak_ptr<ui::Object>();
    tasksButton_ = tasksButton ? tasksButton->weak_from_this() : std::weak_ptr<ui::Object>();
    UpdateTabBadge();
}

void DailyTasksPage::RefreshTasks() {
    rows_[0]->SetTask(model_->taskSlot1.get());
    rows_[1]->SetTask(model_->taskSlot2.get());
    rows_[2]->SetTask(model_->taskSlot3.get());
    UpdateDailyCountdown();
    UpdateTabBadge();
}

void DailyTasksPage::RefreshWeekly() {
    const auto details = model_->GetWeeklyPrizeStages();
    // With no stages the bar keeps what it last showed.
    if (!details.empty()) {
        prizeBar_->FillPrizes(details, model_->weeklyPoints.get());
        prizeBar_->claimedStage = model_->lastClaimedStage.get();
    }
    const std::int64_t end = model_->nextWeeklyReset.get();
    const std::int64_t now = data::TimeUtil::NowMs();
    if (end > now) {
        // Whole days left until Monday 00:00 UTC: 6 on a Monday, 0 on a Sunday.
        // A reset more than a week ahead (the clock went back) counts as day 1.
        const auto days = static_cast<int>((end - now) / data::TimeUtil::kDayMs);
        // With 2 days and 5 hours left the division gives 2 and the text shows day 5. At exactly 7
        // days, 7 - 7 = 0 is raised to 1.
        weekDayText_->setText(
            data::FormatMessage(shell::message(kWeekDayMsg), std::max(1, 7 - days)));
    } else {
        // The reset time has been reached or passed, so no day can be worked out from it and the
        // text is emptied.
        weekDayText_->setText({});
    }
}

void DailyTasksPage::UpdateDailyCountdown() {
    const bool compact =
        data::isChineseLanguage(data::TileDropGame::Instance().gameModel().GetLanguage());
    const std::string left = data::TimeUtil::FormatCountdown(model_->nextDailyReset.get(), compact,
                                                            data::TimeKind::Utc);
    dailyCountdownText_->setText(data::FormatMessage(shell::message(kCountdownMsg), left));
}

void DailyTasksPage::UpdateTabBadge() {
    // The buttons are held as plain ui::Object, hence the cast. A button that was never set, is
    // already gone or has another type gives null and ends the update.
    auto button = std::dynamic_pointer_cast<BadgeButton>(tasksButton_.lock());
    if (!button)
        return;
    int count = 0;
    // Everything but Completed counts, tasks not yet activated included. Completed, Activated and
    // RewardAvailable give 2; three Completed give 0, which hides the badge.
    for (const auto* slot : {&model_->taskSlot1, &model_->taskSlot2, &model_->taskSlot3})
        count += slot->get().taskStatus != data::TaskStatus::Completed ? 1 : 0;
    button->SetBadge(count, count != 0);
}

void DailyTasksPage::OnTaskSlotChanged(int slot, const data::DailyTaskInfo& info) {
    rows_[static_cast<std::size_t>(slot - 1)]->SetTask(info);
    UpdateTabBadge();
}

void DailyTasksPage::GoToTask(int /*taskSn*/, int taskId) {
    const data::DailyTaskData* task = data::DailyTaskTable::Instance().GetById(taskId);
    // Checked before the play mode is touched, so an unknown task or an absent app changes
    // nothing.
    if (!task || !engine::hasApp())
        return;
    auto& game = data::TileDropGame::Instance().gameModel();
    switch (static_cast<data::TaskGoAction>(task->goAction)) {
        case data::TaskGoAction::JumpToAdventure:
            // The mode is set before the load is requested, so whatever reads it while the scene
            // loads finds the new one.
            game.playMode = data::PlayMode::Adventure;
            engine::app().loadScene(shell::scenes::kAdventureMap);
            break;
        case data::TaskGoAction::JumpToClassic:
            game.playMode = data::PlayMode::Classic;
            engine::app().loadScene(shell::scenes::kClassicPlay);
            break;
        // Any other go action leaves the player on this page with the mode unchanged.
        default:
            break;
    }
}

void DailyTasksPage::ClaimTask(int taskSn, int taskId) {
    data::DailyTaskModel::Slot* slot = model_->GetTaskSlot(taskSn);
    // A second press after a successful claim finds the slot Completed and stops here. The id
    // comparison catches a press for a task that the slot no longer holds.
    if (!slot || slot->get().taskId != taskId ||
        slot->get().taskStatus != data::TaskStatus::RewardAvailable)
        return;
    // Grants first: the row turns Completed and the badge drops before
    // anything flies, and the stages the new total reaches are granted now.
    const int points = system_->ClaimTaskPoints(taskSn, taskId);
    if (slot->get().taskStatus != data::TaskStatus::Completed)
        return;  // the task has no row: nothing was paid, so nothing flies
    std::vector<data::ItemInfo> chestItems = system_->ClaimReachedStages();

    ui::Root* root = ui::installedRoot();
    if (!root)
        return;
    // The fly starts at the middle of the root: a root of 1000 by 2000 gives (500, 1000).
    const engine::Vec2 start{root->width() * 0.5f, root->height() * 0.5f};
    const ui::Image& icon = prizeBar_->PointsIcon();
    // This item exists only to be drawn: it carries the bar's icon and the number of points, which
    // are already granted.
    data::ItemInfo flown;
    flown.id = 0;
    flown.num = points;
    flown.url = WeeklyPrizeBar::kPointsIconUrl;
    // The callback holds a raw pointer to the page and the fly uses the root, so the routine is
    // tied to both. The chest items are moved into the callback because it runs after this
    // function has returned.
    ui::timers().startRoutine(
        shell::UIHelper::FlyRewardItems(start, topLeftInRoot(icon), icon.size(), {flown}, *root,
                                        [this, chestItems = std::move(chestItems)] {
                                            OnPointsArrived(chestItems);
                                        }),
        {this, root});
}

void DailyTasksPage::OnPointsArrived(const std::vector<data::ItemInfo>& chestItems) {
    // The bar takes the model's current total instead of adding the points flown. With two claims
    // in the air, the first to land therefore shows both, and the second changes nothing.
    prizeBar_->SetPoints(model_->weeklyPoints.get());
    auto home = homeButton_.lock();
    ui::Root* root = ui::installedRoot();
    // Stopping here skips only the animation, as the items were granted in ClaimTask.
    if (chestItems.empty() || !home || !root)
        return;
    const engine::Vec2 start{root->width() * 0.5f, root->height() * 0.5f};
    // Aims at the tab's centre: a left edge at 100 and a width of 80 give x = 140.
    const engine::Vec2 centre{topLeftInRoot(*home).x + home->width() * 0.5f,
                              topLeftInRoot(*home).y + home->height() * 0.5f};
    ui::timers().startRoutine(
        shell::UIHelper::FlyRewardItems(start, centre, {0, 0}, chestItems, *root),
        {this, root, home.get()});
}

void DailyTasksPage::onDispose() {
    // Subscriptions go first, so no model write or row click can call into the page while the base
    // class tears it down.
    unregisterList_.reset();
    engine::logDebug("tasks", "tasks page disposed");
    ui::Component::onDispose();
}

}  // namespace meta
