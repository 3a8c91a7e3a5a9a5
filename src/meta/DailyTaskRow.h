#pragma once
// DailyTaskRow: one of today's three tasks on the tasks page: its
// description with the target, a progress bar to the target, and one page
// of its status controller per task status.
//
// Built by the toolkit from ui://Main/DailyTaskRow. The package decides what
// each status page offers: the go button is reachable only while the task
// is Activated, the claim button only while it is RewardAvailable. The row
// hands their clicks on with the slot number and the task id it shows; it
// keeps no state beyond the task bound last.

#include "arch/Connection.h"
#include "arch/Signal.h"
#include "data/progress/DailyTaskModel.h"
#include "ui/Component.h"

namespace ui {
class Button;
class Controller;
class ProgressBar;
class TextField;
}  // namespace ui

namespace meta {

class DailyTaskRow final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/DailyTaskRow";
    // Pages in TaskStatus order: Unactivated, Activated, Completed, RewardAvailable.
    static constexpr const char* kStatusController = "status";
    static constexpr float kProgressTweenSec = 0.3f;

    void onConstruct() override;

    // Binds a slot: its number, its task (SetTaskId), its progress
    // (SetProgressValue) and its status page.
    void SetTask(const data::DailyTaskInfo& info);
    // A new task id sets the description and the bar's range and drops the
    // bar to 0; the same id, or one without a row, changes neither.
    void SetTaskId(int id);
    // Tweens the bar to `value` in 0.3 s.
    void SetProgressValue(int value);

    // The go and claim clicks, with (taskSn, taskId) of the task bound last.
    [[nodiscard]] arch::Connection onGo(std::function<void(int, int)> fn) {
        return go_.connect(std::move(fn));
    }
    [[nodiscard]] arch::Connection onClaim(std::function<void(int, int)> fn) {
        return claim_.connect(std::move(fn));
    }

    int taskSn() const { return taskSn_; }
    int taskId() const { return taskId_; }
    int value() const { return value_; }

private:
    void OnGoClicked();
    void OnClaimClicked();

    int taskSn_ = 0;
    int taskId_ = 0;
    int value_ = 0;
    ui::Controller* statusController_ = nullptr;  // owned by this component
    ui::TextField* descriptionText_ = nullptr;    // children, owned by the tree
    ui::ProgressBar* progressBar_ = nullptr;
    ui::Button* goButton_ = nullptr;
    ui::Button* claimButton_ = nullptr;
    arch::Signal<int, int> go_;
    arch::Signal<int, int> claim_;
};

}  // namespace meta
