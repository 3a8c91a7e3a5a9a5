/*
 * Pins down which codes isChineseLanguage accepts: the two column names pass, while the bare word
 * "Chinese", other languages and an empty code are refused, so a prefix match would fail here.
 */
#include "data/Language.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(Language, OnlyTheTwoChineseColumnsAreChinese) {
    struct Case {
        const char* code;
        bool chinese;
    };
    const Case cases[] = {{"ChineseSimplified", true}, {"ChineseTraditional", true},
                          {"Chinese", false},  // a system language name, not a column
                          {"Japanese", false},      {"English", false},
                          {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(isChineseLanguage(c.code), c.chinese);
    }
}

}  // namespace
}  // namespace data
