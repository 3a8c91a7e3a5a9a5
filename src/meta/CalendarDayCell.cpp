/*
 * Shows a day number and a medal by switching controller pages; the medal has no field of its own
 * and is read back from the page index.
 */
#include "meta/CalendarDayCell.h"

#include <string>

#include "ui/Controller.h"
#include "ui/TextField.h"

namespace meta {

void CalendarDayCell::onConstruct() {
    ui::Button::onConstruct();
    medal_ = &requireController("medal");
    state_ = &requireController("state");
    dayText_ = child<ui::TextField>("label");
}

void CalendarDayCell::SetDay(int day) {
    day_ = day;
    dayText_->setText(day > 0 ? std::to_string(day) : std::string());
    state_->setSelectedIndex(day > 0 ? 1 : 0);
}

void CalendarDayCell::SetMedal(data::TrophyGrade grade) {
    // The grade's numeric value is the page index, so enum order and page order must match.
    medal_->setSelectedIndex(static_cast<int>(grade));
}

data::TrophyGrade CalendarDayCell::Medal() const {
    return static_cast<data::TrophyGrade>(medal_->selectedIndex());
}

}  // namespace meta
