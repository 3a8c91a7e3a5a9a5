#pragma once
// ProgressBar: a value between min and max, shown by the width of the child
// named "bar" (its package width is the full width) and by the text of the
// child named "title".
//
// Hook a subclass may override: onValueChanged, which runs after the bar's
// own refresh on every value change, each step of a value tween included.

#include "ui/Component.h"

namespace ui {

enum class ProgressTitle { Percent = 0, ValueAndMax = 1, Value = 2, Max = 3 };

class ProgressBar : public Component {
public:
    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void setMin(double v);
    void setMax(double v);
    void setValue(double v);
    ProgressTitle titleType() const { return titleType_; }
    void setTitleType(ProgressTitle t);

    // Moves the value from where it is to `to`, with the default easing.
    TweenRef tweenValue(double to, float durationSec);

protected:
    // After setValue has refreshed the bar and its title; nothing here.
    virtual void onValueChanged() {}

private:
    void refresh();

    double min_ = 0, max_ = 100, value_ = 50;
    ProgressTitle titleType_ = ProgressTitle::Percent;
    float barFull_ = -1;  // the bar's full width, taken when first shown
};

}  // namespace ui
