/*
 * Tweens a float and shows it as whole numbers; CountingText adds a remembered value from which
 * the next count starts.
 */
#include "play/internal/CountUp.h"

#include <string>

#include "ui/Object.h"
#include "ui/TextField.h"

namespace play::internal {

ui::TweenRef countUp(const ui::Object& owner, int from, int to, float seconds, ui::Ease ease,
                     std::function<void(int)> show) {
    return ui::tweens()
        .to(static_cast<float>(from), static_cast<float>(to), seconds)
        .setEase(ease)
        .setTarget(owner)
        .onUpdate([show = std::move(show)](const ui::TweenValue& v) {
            // The cast drops the fraction, so 57.9 shows as 57.
            show(static_cast<int>(v.x));
        });
}

void CountingText::show(int value, bool animate) {
    const int start = value_;
    // Stored before the count ends: after show(200, true), a show(250, true) midway starts at 200,
    // not at the number on screen.
    value_ = value;
    ui::TextField* text = text_;
    if (!animate) {
        text->setText(std::to_string(value));
        return;
    }
    countUp(*owner_, start, value, kHudCountSec, ui::Ease::ExpoOut,
            [text](int n) { text->setText(std::to_string(n)); });
}

}  // namespace play::internal
