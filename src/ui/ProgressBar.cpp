/*
 * Recomputes a child's width and a title's text from the stored range and value. The setters, and
 * the tween through setValue, all end in refresh, so nothing is adjusted step by step.
 */
#include "ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/TextField.h"

namespace ui {

void ProgressBar::setMin(double v) {
    min_ = v;
    refresh();
}
void ProgressBar::setMax(double v) {
    max_ = v;
    refresh();
}
void ProgressBar::setValue(double v) {
    value_ = v;
    refresh();
    onValueChanged();
}
void ProgressBar::setTitleType(ProgressTitle t) {
    titleType_ = t;
    refresh();
}

TweenRef ProgressBar::tweenValue(double to, float durationSec) {
    // Earlier tweens go first, or two of them could drive the value at once.
    killTweens(false);
    return tweens()
        .to(static_cast<float>(value_), static_cast<float>(to), durationSec)
        .setTarget(*this)
        .onUpdate([this](const TweenValue& v) { setValue(v.x); });
}

void ProgressBar::refresh() {
    const double span = max_ - min_;
    // An empty or reversed range gives 0. The stored value stays unclamped: with 0 to 100, a value
    // of 120 fills the bar and can read "120/100".
    const double ratio = span > 0 ? std::clamp((value_ - min_) / span, 0.0, 1.0) : 0.0;
    if (Object* bar = find("bar")) {
        // Taken once, because the resize below overwrites the width it is read from.
        if (barFull_ < 0)
            barFull_ = bar->width();
        bar->setSize(static_cast<float>(barFull_ * ratio), bar->height());
    }
    if (auto* title = find<TextField>("title")) {
        auto whole = [](double v) { return std::to_string(std::llround(v)); };
        switch (titleType_) {
            case ProgressTitle::Percent:
                title->setText(std::to_string(static_cast<int>(std::floor(ratio * 100))) + "%");
                break;
            case ProgressTitle::ValueAndMax:
                title->setText(whole(value_) + "/" + whole(max_));
                break;
            case ProgressTitle::Value:
                title->setText(whole(value_));
                break;
            case ProgressTitle::Max:
                title->setText(whole(max_));
                break;
        }
    }
}

}  // namespace ui
