#pragma once
// SignInDayCell: one day of the sign-in window, a button with the day's
// reward picture and count and a state page (ui://Main/SignInDayCell, and
// ui://Main/SignInDayCellLarge for the last day).

#include "ui/Button.h"

namespace ui {
class Controller;
class TextField;
}  // namespace ui

namespace meta {

// Pages of the cell's state controller.
enum class SignInDayState : int { None = 0, Today = 1, Claimed = 2 };

class SignInDayCell : public ui::Button {
public:
    static constexpr const char* kUrl = "ui://Main/SignInDayCell";
    static constexpr const char* kLargeUrl = "ui://Main/SignInDayCellLarge";

    void onConstruct() override;

    // "×count".
    void SetCount(int count);
    void SetState(SignInDayState state);
    SignInDayState state() const;

private:
    ui::Controller* stateController_ = nullptr;  // "state"
    ui::TextField* countText_ = nullptr;         // "count"
};

}  // namespace meta
