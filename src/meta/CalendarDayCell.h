#pragma once
// CalendarDayCell: one day of the month grid, a radio button showing the day
// number and the trophy the day has earned. Disabled (grayed, no clicks) for
// days still to come and for the grid's empty cells; selected for the day
// picked. The grid keeps the day's start in the cell's userData().

#include "data/Enums.h"
#include "ui/Button.h"

namespace ui {
class Controller;
class TextField;
}  // namespace ui

namespace meta {

class CalendarDayCell : public ui::Button {
public:
    static constexpr const char* kUrl = "ui://Challenge/DayCell";

    void onConstruct() override;

    // The day of the month; 0 or less empties the cell (no number).
    void SetDay(int day);
    int Day() const { return day_; }
    // Shows the medal of `grade` (page None shows none).
    void SetMedal(data::TrophyGrade grade);
    data::TrophyGrade Medal() const;

private:
    ui::Controller* medal_ = nullptr;  // "medal": None, Gold, Silver, Copper
    ui::Controller* state_ = nullptr;  // "state": empty, day
    ui::TextField* dayText_ = nullptr;  // "label"
    int day_ = 0;
};

}  // namespace meta
