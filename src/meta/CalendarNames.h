#pragma once
// CalendarNames: month and weekday names for the Challenge calendar, in the
// device's language (as the phone's own calendar names them), from the
// message table; English where that language has no text.

#include <string>

namespace meta {

// Month 1-12 standing alone ("March"); empty for any other number.
std::string MonthName(int month);
// The calendar's title, month and year in the language's order ("March 2024").
std::string MonthTitle(int year, int month);
// The grid's head of weekday 0 (Sunday) to 6; empty for any other number.
std::string WeekdayName(int weekday);

}  // namespace meta
