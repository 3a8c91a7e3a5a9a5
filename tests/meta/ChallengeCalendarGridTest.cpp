// The month grid: where a month's days land, which can be picked, which one
// is selected and which medal each shows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ChallengeTestEnv.h"
#include "meta/CalendarDayCell.h"
#include "meta/ChallengeCalendarGrid.h"

namespace meta::test {
namespace {

class ChallengeCalendarGridTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        grid = std::dynamic_pointer_cast<ChallengeCalendarGrid>(
            ui::createObject(ChallengeCalendarGrid::kUrl));
        ASSERT_NE(grid, nullptr) << ui::lastBuildError();
        ui.root().addChild(grid);
        life.add(grid->onDaySelected.connect([this](std::int64_t d) { reported.push_back(d); }));
    }
    void TearDown() override {
        life.reset();
        grid->dispose();
        grid.reset();
        ChallengeTest::TearDown();
    }
    void fill(int y, int m, std::int64_t selected = 0,
              const std::map<std::int64_t, data::DailyChallengeInfo>& days = {}) {
        reported.clear();
        grid->FillMonth(y, m, days, selected);
    }
    std::vector<int> selectedCells() const {
        std::vector<int> out;
        for (int i = 1; i <= ChallengeCalendarGrid::kCells; ++i)
            if (grid->Cell(i).isSelected())
                out.push_back(i);
        return out;
    }

    std::shared_ptr<ChallengeCalendarGrid> grid;
    std::vector<std::int64_t> reported;
    arch::Lifetime life;
};

struct LayoutCase {
    int year, month;
    int firstCell, days;
};

TEST_F(ChallengeCalendarGridTest, AMonthFillsTheCellsFromItsFirstWeekday) {
    setNow(2026, 6, 1);
    const LayoutCase cases[] = {
        {2025, 3, 7, 31},  // starts on a Saturday
        {2025, 6, 1, 30},  // starts on a Sunday
        {2026, 2, 1, 28},  // a February of exactly four weeks
        {2024, 2, 5, 29},  // leap February from a Thursday
        {2025, 8, 6, 31},  // from a Friday: the sixth row is needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        fill(c.year, c.month);
        for (int i = 1; i <= ChallengeCalendarGrid::kCells; ++i) {
            CalendarDayCell& cell = grid->Cell(i);
            const int day = i - c.firstCell + 1;
            if (day >= 1 && day <= c.days) {
                EXPECT_EQ(cell.Day(), day) << "cell " << i;
                EXPECT_EQ(ChallengeCalendarGrid::DayStartOf(cell), dayStart(c.year, c.month, day));
                EXPECT_TRUE(cell.isEnabled()) << "a past month is open every day";
            } else {
                EXPECT_EQ(cell.Day(), 0) << "cell " << i;
                EXPECT_EQ(ChallengeCalendarGrid::DayStartOf(cell), 0);
                EXPECT_FALSE(cell.isEnabled()) << "cell " << i;
            }
        }
    }
}

TEST_F(ChallengeCalendarGridTest, DaysAfterTodayAreDisabledAndTakeNoClick) {
    setNow(2025, 3, 15, 23);
    fill(2025, 3);
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(grid->Cell(6 + day).isEnabled(), day <= 15) << "March " << day;

    reported.clear();
    tap(grid->Cell(6 + 16));
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(grid->Cell(6 + 16).isSelected());
}

TEST_F(ChallengeCalendarGridTest, OneDayIsSelectedAndReportedOnce) {
    setNow(2025, 3, 15);
    // The current month opens on today.
    fill(2025, 3);
    EXPECT_EQ(selectedCells(), std::vector<int>{6 + 15});
    EXPECT_EQ(reported, std::vector<std::int64_t>{dayStart(2025, 3, 15)});

    // A click selects the clicked day alone.
    reported.clear();
    tap(grid->Cell(6 + 3));
    EXPECT_EQ(selectedCells(), std::vector<int>{6 + 3});
    EXPECT_EQ(reported, std::vector<std::int64_t>{dayStart(2025, 3, 3)});

    // Another month without a selection opens on its last day; the cell
    // selected before is cleared.
    fill(2025, 2);
    EXPECT_EQ(selectedCells(), std::vector<int>{6 + 28});
    EXPECT_EQ(reported, std::vector<std::int64_t>{dayStart(2025, 2, 28)});

    // A given day is selected.
    fill(2025, 3, dayStart(2025, 3, 9));
    EXPECT_EQ(selectedCells(), std::vector<int>{6 + 9});
    EXPECT_EQ(reported, std::vector<std::int64_t>{dayStart(2025, 3, 9)});

    // A day of another month marks nothing and reports nothing.
    fill(2025, 3, dayStart(2025, 2, 9));
    EXPECT_TRUE(selectedCells().empty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(ChallengeCalendarGridTest, MedalsFollowTheDaysPoints) {
    setNow(2025, 3, 20);
    struct Case {
        int day, points;
        data::TrophyGrade medal;
    };
    const Case cases[] = {{1, 0, data::TrophyGrade::None},   {2, 2, data::TrophyGrade::Copper},
                          {3, 4, data::TrophyGrade::Silver}, {4, 5, data::TrophyGrade::Silver},
                          {5, 7, data::TrophyGrade::Gold},   {6, 3, data::TrophyGrade::Copper}};
    std::map<std::int64_t, data::DailyChallengeInfo> days;
    for (const auto& c : cases) {
        data::DailyChallengeInfo info;
        info.time = dayStart(2025, 3, c.day);
        info.points = c.points;
        days[info.time] = info;
    }
    fill(2025, 3, 0, days);
    for (const auto& c : cases)
        EXPECT_EQ(grid->Cell(6 + c.day).Medal(), c.medal) << "March " << c.day;
    EXPECT_EQ(grid->Cell(6 + 7).Medal(), data::TrophyGrade::None) << "no challenge";

    // The next fill starts from clear cells.
    fill(2025, 2);
    for (int i = 1; i <= ChallengeCalendarGrid::kCells; ++i)
        EXPECT_EQ(grid->Cell(i).Medal(), data::TrophyGrade::None) << "cell " << i;
}

}  // namespace
}  // namespace meta::test
