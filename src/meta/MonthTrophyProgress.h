#pragma once
// MonthTrophyProgress: the month's shown points on a bar, with the three
// trophy thresholds (all points Gold, half Silver, a fifth Copper) and the
// month trophy's icon, which the calendar's points fly into.

#include "ui/Component.h"

namespace ui {
class Loader;
class ProgressBar;
class TextField;
}  // namespace ui

namespace meta {

class MonthTrophyProgress : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Challenge/MonthTrophyProgress";
    // The bar's maximum until the first SetProgress: a 31-day month.
    static constexpr int kLongestMonthPoints = 31 * 7;
    static constexpr float kBarTweenSec = 0.3f;

    void onConstruct() override;

    // The bar moves to `done` of `total` in 0.3 s; the texts show the
    // points and the month's thresholds.
    void SetProgress(int done, int total);
    // The trophy icon: its picture, position and size are the fly's target.
    ui::Loader* TrophyIcon() const { return trophyIcon_; }

private:
    ui::TextField* progressText_ = nullptr;  // "text"
    ui::ProgressBar* bar_ = nullptr;         // "bar"
    ui::TextField* goldText_ = nullptr;      // "gold/text"
    ui::TextField* silverText_ = nullptr;    // "silver/text"
    ui::TextField* copperText_ = nullptr;    // "copper/text"
    ui::Loader* trophyIcon_ = nullptr;       // "trophy"
};

}  // namespace meta
