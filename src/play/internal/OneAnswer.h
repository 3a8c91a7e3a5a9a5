#pragma once
// One answer per showing of a window: the first button (or ad result) that
// answers while the window shows counts and starts the hide; from then on
// every other is dropped, so a double tap or a late ad cannot answer twice.
// The owner hears the answer once the window has hidden; a window disposed
// before that tells no one.

#include <optional>
#include <utility>

#include "ui/Window.h"

namespace play::internal {

template <typename T>
class OneAnswer {
public:
    // A new showing: nothing answered yet.
    void begin() {
        value_.reset();
        ++showing_;
    }
    // Which showing this is; an ad result started in an earlier one is stale.
    int showing() const { return showing_; }
    // True when `value` is the answer of this showing of `window`.
    bool give(const ui::Window& window, T value) {
        if (!window.isShowing() || value_)
            return false;
        value_ = std::move(value);
        return true;
    }
    // The answer given, once; none when the window hid without one.
    std::optional<T> take() { return std::exchange(value_, std::nullopt); }
    bool isGiven() const { return value_.has_value(); }

private:
    std::optional<T> value_;
    int showing_ = 0;
};

}  // namespace play::internal
