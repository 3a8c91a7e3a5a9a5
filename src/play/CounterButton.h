#pragma once
// CounterButton: a button with a number on it and an empty look when the
// number is 0; the Challenge screen's hint button, showing the hints left.
// Built by the toolkit from ui://Challenge/CounterButton; clicks are its
// owner's to handle. A negative count shows as that number, not as empty.

#include "ui/Button.h"

namespace ui {
class Controller;
class TextField;
}  // namespace ui

namespace play {

class CounterButton final : public ui::Button {
public:
    static constexpr const char* kUrl = "ui://Challenge/CounterButton";
    // The names the calendar's day cell gives its medal and its number.
    static constexpr const char* kEmptyController = "medal";  // 0 some, 1 empty
    static constexpr const char* kCountText = "label";
    static constexpr const char* kCountFormat = "{0}";

    void onConstruct() override;

    void SetCount(int count);
    int Count() const { return count_; }

private:
    ui::Controller* emptyPage_ = nullptr;  // owned by the component
    ui::TextField* countText_ = nullptr;
    int count_ = 0;
};

}  // namespace play
