/*
 * Binds one task slot to the row's widgets and hands its button clicks on as signals. SetTask
 * applies the id before the value, so that a new task's range is in place when the progress tween
 * starts. The setters use the child pointers unchecked, so onConstruct has to run before them.
 */
#include "meta/DailyTaskRow.h"

#include "data/MessageFormat.h"
#include "data/tables/DailyTaskTable.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"

namespace meta {

void DailyTaskRow::onConstruct() {
    statusController_ = &requireController(kStatusController);
    descriptionText_ = child<ui::TextField>("description");
    progressBar_ = child<ui::ProgressBar>("progress");
    goButton_ = child<ui::Button>("go");
    claimButton_ = child<ui::Button>("claim");
    goButton_->onClick(lifetime(), [this] { OnGoClicked(); });
    claimButton_->onClick(lifetime(), [this] { OnClaimClicked(); });

    shell::setMessageTexts(*this, {{"go", "button_go"},
                                   {"claim", "button_claim"},
                                   {"locked/text", "tasks_locked"},
                                   {"doneMark/text", "tasks_done"}});
}

void DailyTaskRow::SetTask(const data::DailyTaskInfo& info) {
    taskSn_ = info.taskSn;
    SetTaskId(info.taskId);
    SetProgressValue(info.value);
    statusController_->setSelectedIndex(static_cast<int>(info.taskStatus));
}

void DailyTaskRow::SetTaskId(int id) {
    // Rebinding the same task stops here, so progress going from 2 to 3 tweens onward instead of
    // falling to 0 first.
    if (id == taskId_)
        return;
    taskId_ = id;
    const data::DailyTaskData* row = data::DailyTaskTable::Instance().GetById(id);
    if (!row)
        return;
    descriptionText_->setText(data::FormatMessage(shell::message(row->msgId.c_str()), row->condArg));
    // A tween still running for the previous task would otherwise go on writing its values over
    // the reset below.
    progressBar_->killTweens();
    progressBar_->setMax(row->condArg);
    progressBar_->setValue(0);
}

void DailyTaskRow::SetProgressValue(int value) {
    value_ = value;
    progressBar_->tweenValue(value, kProgressTweenSec);
}

void DailyTaskRow::OnGoClicked() {
    go_.emit(taskSn_, taskId_);
}

void DailyTaskRow::OnClaimClicked() {
    claim_.emit(taskSn_, taskId_);
}

}  // namespace meta
