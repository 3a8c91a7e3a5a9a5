#pragma once
// ChallengeCalendarGrid: one month on six weeks of seven CalendarDayCells,
// Sunday first (right to left when the UI is). Each day shows the trophy
// its challenge earned, days after today are disabled, and one day is
// selected and reported to the page.
//
// Days are named by their day start, the Unix ms of their local midnight
// (the key of a DailyChallengeInfo). Cells "day1" to "day42" run row by row
// from the first week's Sunday; each keeps its day start in userData() (0
// outside the month). The cells are radio buttons without a group: the grid
// keeps exactly the chosen one selected. The texts "head0" (Sunday) to
// "head6" name the weekdays.

#include <array>
#include <cstdint>
#include <map>

#include "arch/Signal.h"
#include "data/progress/ChallengeRecords.h"
#include "ui/Component.h"

namespace meta {

class CalendarDayCell;

class ChallengeCalendarGrid : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Challenge/CalendarGrid";
    static constexpr int kCells = 42;
    static constexpr int kWeekdays = 7;

    void onConstruct() override;

    // Lays out `month` of `year`: `challenges` are the month's days by day
    // start, `selected` the day start to select (0: today in the current
    // month, else the month's last day). Selecting raises onDaySelected.
    void FillMonth(int year, int month,
                   const std::map<std::int64_t, data::DailyChallengeInfo>& challenges,
                   std::int64_t selected);
    // Selects the cell of `dayStart` alone and raises onDaySelected for it;
    // a day of another month selects no cell and raises nothing.
    void SelectDay(std::int64_t dayStart);
    void ClearCells();

    // Cell 1-42.
    CalendarDayCell& Cell(int index) const { return *cells_.at(index); }
    // The day start a cell holds; 0 outside the month.
    static std::int64_t DayStartOf(CalendarDayCell& cell);

    // A day was selected (by SelectDay or a click on an enabled cell).
    arch::Signal<std::int64_t> onDaySelected;

private:
    void OnCellClicked(int index);

    std::array<CalendarDayCell*, kCells + 1> cells_{};  // [1..42]
};

}  // namespace meta
