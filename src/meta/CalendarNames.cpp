/*
 * Turns a month or weekday number into a message id, such as calendar_month_3, and looks up its
 * text in the default language, with English as the fallback.
 */
#include "meta/CalendarNames.h"

#include "data/Language.h"
#include "data/MessageFormat.h"
#include "data/tables/MsgTable.h"
#include "engine/Log.h"

namespace meta {
namespace {

std::string deviceText(const std::string& msgId) {
    const data::MsgData* msg = data::MsgTable::Instance().GetByMsgId(msgId);
    if (!msg) {
        engine::logWarn("calendar", "no message ", msgId);
        return {};
    }
    // A null or an empty translation both fall through to the English text.
    const std::string* text = msg->Text(data::defaultLanguage());
    return text && !text->empty() ? *text : msg->English;
}

}  // namespace

std::string MonthName(int month) {
    if (month < 1 || month > 12)
        return {};
    return deviceText("calendar_month_" + std::to_string(month));
}

std::string MonthTitle(int year, int month) {
    // A month outside 1-12 passes an empty name to the format; the year is still filled in.
    return data::FormatMessage(deviceText("calendar_title"), MonthName(month), year);
}

std::string WeekdayName(int weekday) {
    if (weekday < 0 || weekday > 6)
        return {};
    return deviceText("calendar_weekday_" + std::to_string(weekday));
}

}  // namespace meta
