#pragma once
// ChallengeProgressBar: the score round's bar on the Challenge screen. It
// fills towards the round's target and shows the progress as two numbers
// (progress and target) and the target alone.
//
// Built by the toolkit from ui://Challenge/ChallengeProgressBar. The screen
// sets the target and tweens the value; at every value change, each tween
// step included, the two-number text shows the value truncated to a whole
// number. On a device whose system language is Arabic (whatever language the
// game is set to) the two numbers are passed the other way round, (target,
// value), so that they read right in right-to-left text.

#include <string>

#include "ui/ProgressBar.h"

namespace ui {
class TextField;
}

namespace play {

class ChallengeProgressBar final : public ui::ProgressBar {
public:
    static constexpr const char* kUrl = "ui://Challenge/ChallengeProgressBar";
    static constexpr const char* kValuesText = "values";
    static constexpr const char* kTargetText = "target";
    // Two numbers: the first, then the second.
    static constexpr const char* kPairFormat = "{0}/{1}";
    static constexpr const char* kNumberFormat = "{0}";

    void onConstruct() override;

    // The bar's maximum and the target text; the value text follows.
    void setTarget(int target);
    int target() const { return target_; }

    // The text of (value, target), swapped for a device in Arabic.
    static std::string valuesText(int value, int target);

protected:
    void onValueChanged() override;

private:
    void refreshValues();

    ui::TextField* values_ = nullptr;  // owned by the bar's tree
    ui::TextField* targetText_ = nullptr;
    int target_ = 0;
};

}  // namespace play
