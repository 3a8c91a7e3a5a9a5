/*
 * Lays a month over 42 fixed cells and keeps at most one selected. FillMonth clears every cell,
 * writes the days starting at the weekday of the 1st, and ends in SelectDay; a user's pick arrives
 * through OnCellClicked instead. Both ways end by emitting onDaySelected with the day start kept
 * in the cell.
 */
#include "meta/ChallengeCalendarGrid.h"

#include <string>

#include "data/TimeUtil.h"
#include "data/progress/DailyChallengeModel.h"
#include "engine/Clock.h"
#include "meta/CalendarDayCell.h"
#include "meta/CalendarNames.h"
#include "meta/internal/RightToLeft.h"
#include "ui/Settings.h"
#include "ui/TextField.h"

namespace meta {
namespace {

// The first differing field decides, so 1 March is after 29 February by its month. Equal dates
// give false, which keeps today enabled.
bool isAfter(int year, int month, int day, const engine::CivilTime& t) {
    if (year != t.year)
        return year > t.year;
    if (month != t.month)
        return month > t.month;
    return day > t.day;
}

}  // namespace

void ChallengeCalendarGrid::onConstruct() {
    for (int i = 1; i <= kCells; ++i) {
        cells_[i] = child<CalendarDayCell>("day" + std::to_string(i));
        cells_[i]->onClick(lifetime(), [this, i] { OnCellClicked(i); });
    }
    for (int d = 0; d < kWeekdays; ++d) {
        child<ui::TextField>("head" + std::to_string(d))->setText(WeekdayName(d));
    }
    // Right to left the week runs from the right.
    if (ui::settings().rightToLeft)
        internal::mirrorChildren(*this);
}

std::int64_t ChallengeCalendarGrid::DayStartOf(CalendarDayCell& cell) {
    // The pointer form of any_cast gives null for an empty value or another type. The match is
    // exact, so userData() must be written as std::int64_t, never as a plain int.
    const auto* start = std::any_cast<std::int64_t>(&cell.userData());
    return start ? *start : 0;
}

void ChallengeCalendarGrid::ClearCells() {
    for (int i = 1; i <= kCells; ++i) {
        CalendarDayCell& cell = *cells_[i];
        cell.SetDay(0);
        cell.setEnabled(false);
        cell.userData() = std::int64_t{0};
        cell.SetMedal(data::TrophyGrade::None);
    }
}

void ChallengeCalendarGrid::FillMonth(
    int year, int month, const std::map<std::int64_t, data::DailyChallengeInfo>& challenges,
    std::int64_t selected) {
    using data::DailyChallengeModel;
    // Cells before the 1st and after the last day are not written below, so they would keep the
    // previous month's content without this.
    ClearCells();
    const engine::CivilTime today = engine::toLocalCivil(data::TimeUtil::NowMs());
    const bool currentMonth = today.year == year && today.month == month;
    const int days = DailyChallengeModel::DaysInMonth(year, month);
    if (days == 0)
        return;
    // Cell 1 is the first week's Sunday.
    const int firstIndex =
        engine::toLocalCivil(DailyChallengeModel::LocalMidnight(year, month, 1)).weekday + 1;
    std::int64_t todayStart = 0;
    std::int64_t lastStart = 0;
    for (int day = 1; day <= days; ++day) {
        // If the 1st is a Friday (weekday 5), firstIndex is 6 and day 31 lands in cell 36. The
        // latest case, a 31-day month starting on Saturday, ends in cell 37.
        CalendarDayCell& cell = *cells_[firstIndex + day - 1];
        const std::int64_t dayStart = DailyChallengeModel::LocalMidnight(year, month, day);
        cell.SetDay(day);
        if (currentMonth && day == today.day)
            todayStart = dayStart;
        cell.setEnabled(!isAfter(year, month, day, today));
        cell.userData() = dayStart;
        // Days without a record keep the None medal that ClearCells set.
        if (auto it = challenges.find(dayStart); it != challenges.end())
            cell.SetMedal(it->second.DayGrade());
        lastStart = dayStart;
    }
    SelectDay(selected > 0 ? selected : todayStart > 0 ? todayStart : lastStart);
}

void ChallengeCalendarGrid::SelectDay(std::int64_t dayStart) {
    bool found = false;
    for (int i = 1; i <= kCells; ++i) {
        CalendarDayCell& cell = *cells_[i];
        // Empty cells hold day start 0, so the Day() test keeps them from matching a request for
        // 0.
        const bool match = cell.Day() > 0 && DayStartOf(cell) == dayStart;
        cell.setSelected(match);
        found = found || match;
    }
    // Emitted after the loop, when the cells already show the new selection.
    if (found)
        onDaySelected.emit(dayStart);
}

void ChallengeCalendarGrid::OnCellClicked(int index) {
    // The click has already selected the clicked cell.
    for (int i = 1; i <= kCells; ++i)
        if (i != index)
            cells_[i]->setSelected(false);
    onDaySelected.emit(DayStartOf(*cells_[index]));
}

}  // namespace meta
