#pragma once
// ScoreTargetBar: the Adventure HUD's bar of a score goal, with the target
// number beside it.
//
// A progress bar (its value is its owner's to set or tween) whose child
// TargetText shows the target. The HUD package starts TargetText
// transparent; the intro window's flight, or a restored round, shows it.

#include "ui/ProgressBar.h"

namespace ui {
class TextField;
}

namespace play {

class ScoreTargetBar : public ui::ProgressBar {
public:
    static constexpr const char* kUrl = "ui://Main/GoalTargetBar";
    static constexpr const char* kTargetName = "TargetText";

    void onConstruct() override;

    // The target, the bar's maximum and the text; 0 is allowed.
    void setTarget(int target);
    int target() const { return target_; }
    ui::TextField* targetText() const { return targetText_; }

private:
    int target_ = 0;
    ui::TextField* targetText_ = nullptr;  // owned by the tree
};

}  // namespace play
