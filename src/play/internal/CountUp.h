#pragma once
// Numbers that count up on screen: the HUD's score and best score and the
// result windows' totals.

#include <functional>

#include "ui/Ease.h"
#include "ui/Tween.h"

namespace ui {
class Object;
class TextField;
}  // namespace ui

namespace play::internal {

// The HUD's count: 0.5 s, exponential ease-out.
inline constexpr float kHudCountSec = 0.5f;

// Tweens a number from `from` to `to` in `seconds` and hands `show` its whole
// part (fraction dropped) at every update. Targeted at `owner`: disposing it
// ends the count without another call.
ui::TweenRef countUp(const ui::Object& owner, int from, int to, float seconds, ui::Ease ease,
                     std::function<void(int)> show);

// A number shown in `text` that counts from the value last asked for.
// show(value, animate) stores the value; animated, it starts a HUD count from
// the previous one (a count still running is left to run), otherwise the
// text shows it at once. The counts are targeted at `owner`, which must
// outlive `text`'s use (its parent, usually).
class CountingText {
public:
    CountingText() = default;
    CountingText(const ui::Object& owner, ui::TextField& text) : owner_(&owner), text_(&text) {}

    void show(int value, bool animate);
    int value() const { return value_; }
    void setValue(int value) { value_ = value; }

private:
    const ui::Object* owner_ = nullptr;
    ui::TextField* text_ = nullptr;  // owned by the owner's tree
    int value_ = 0;
};

}  // namespace play::internal
