/*
 * Shows the points of a month against its total, both passed in by the caller, and derives the
 * trophy thresholds from that total alone.
 */
#include "meta/MonthTrophyProgress.h"

#include <string>

#include "data/progress/DailyChallengeModel.h"
#include "ui/Loader.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"

namespace meta {

void MonthTrophyProgress::onConstruct() {
    progressText_ = child<ui::TextField>("text");
    bar_ = child<ui::ProgressBar>("bar");
    goldText_ = child<ui::TextField>("gold/text");
    silverText_ = child<ui::TextField>("silver/text");
    copperText_ = child<ui::TextField>("copper/text");
    trophyIcon_ = child<ui::Loader>("trophy");
    bar_->setMax(kLongestMonthPoints);
}

void MonthTrophyProgress::SetProgress(int done, int total) {
    // The maximum is set before the tween, so the bar moves on the new month's scale; the text
    // jumps to the final figure at once, such as 70/210.
    bar_->setMax(total);
    bar_->tweenValue(done, kBarTweenSec);
    progressText_->setText(std::to_string(done) + "/" + std::to_string(total));
    const data::MonthThresholds needed = data::DailyChallengeModel::ThresholdsFor(total);
    goldText_->setText(std::to_string(needed.gold));
    silverText_->setText(std::to_string(needed.silver));
    copperText_->setText(std::to_string(needed.copper));
}

}  // namespace meta
