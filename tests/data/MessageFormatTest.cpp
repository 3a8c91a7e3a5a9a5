/*
 * Runs FormatMessage over a table of formats and compares the returned texts. The calls run while
 * the table is being initialised and the loop only compares strings, so a call that threw would
 * end the test before a case name is traced.
 */
#include "data/MessageFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace data {
namespace {

TEST(MessageFormat, FillsPlaceholdersAndLeavesEverythingElse) {
    struct Case {
        const char* name;
        std::string got, expected;
    };
    // Replacement is a single pass: with the arguments "{1}" and "x", the format "{0} {1}" gives
    // "{1} x", because inserted text is not scanned again. Doubled braces are no escape: in
    // "{{0}}" the inner {0} becomes 1 and the outer pair stays, giving "{1}".
    const Case cases[] = {
        {"no placeholder", FormatMessage("Claimed today", 5), "Claimed today"},
        {"no argument for {0}", FormatMessage("Day {0}"), "Day {0}"},
        {"one", FormatMessage("Day {0}/7", 3), "Day 3/7"},
        {"two in reverse order", FormatMessage("{1} of {0}", 3, 7), "7 of 3"},
        {"repeated", FormatMessage("{0}-{0}", "a"), "a-a"},
        {"a text argument", FormatMessage("Ends in {0}", "2d 5h"), "Ends in 2d 5h"},
        {"{1} without a second argument", FormatMessage("{0}/{1}", 1), "1/{1}"},
        {"an argument left over", FormatMessage("{0}", 1, 2), "1"},
        {"an argument holding a placeholder", FormatMessage("{0} {1}", "{1}", "x"), "{1} x"},
        {"a lone opening brace", FormatMessage("a { b {0", 1), "a { b {0"},
        {"a lone closing brace", FormatMessage("} {0} }", 1), "} 1 }"},
        {"doubled braces", FormatMessage("{{0}}", 1), "{1}"},
        {"empty braces", FormatMessage("{} {0}", 1), "{} 1"},
        {"a letter inside", FormatMessage("{a} {0}", 1), "{a} 1"},
        {"a negative index", FormatMessage("{-1}", 1), "{-1}"},
        {"a huge index", FormatMessage("{99999999999}", 1), "{99999999999}"},
        {"percent signs", FormatMessage("100% {0} %d %s %", 5), "100% 5 %d %s %"},
        {"a brace at the very end", FormatMessage("{0}{", 1), "1{"},
        {"empty format", FormatMessage("", 1), ""},
        {"negative and large numbers", FormatMessage("{0} {1}", -4, 9'000'000'000LL),
         "-4 9000000000"},
        {"bytes of other scripts", FormatMessage("第 {0} 天", 2), "第 2 天"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

}  // namespace
}  // namespace data
