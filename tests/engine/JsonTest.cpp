/*
 * Tests a thin layer over nlohmann::json that reports problems as values and messages instead of
 * exceptions. Text goes through parseJson(), single values through readJson<T>(), which checks
 * type and range, and object fields through readJsonMember(), which adds the field's name to the
 * message. The last test covers dumpJson(), which must cope with text that is not valid UTF-8.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(JsonTest, ParseRefusesDamagedTextWithoutThrowing) {
    struct Case {
        const char* name;
        std::string text;
        const char* inError;  // a part of the parser's message
    };
    // The explicit length of 10 keeps the zero byte in the random data. 1e999 is correct JSON
    // syntax but exceeds the largest double, about 1.8e308, so it is refused and not turned into
    // infinity.
    const Case cases[] = {
        {"empty", "", "parse error"},
        {"truncated", R"({"a": [1, 2)", "parse error"},
        {"random bytes", std::string("\x89PNG\r\n\x1a\n\0\xff", 10), "parse error"},
        {"text that is not UTF-8", "[\"\xff\xfe\"]", "UTF-8"},
        {"number too large for a double", R"([{"id": 1e999}])", "1e999"},
        {"negative number too large", R"({"a": -1e999})", "-1e999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(engine::parseJson(c.text, &error), std::nullopt);
        EXPECT_NE(error.find(c.inError), std::string::npos) << error;
        // The same text is parsed again without an error pointer, which must change nothing but
        // the reporting.
        EXPECT_EQ(engine::parseJson(c.text), std::nullopt) << "the message is optional";
    }
    auto ok = engine::parseJson(R"({"a": [1, "x"]})");
    ASSERT_TRUE(ok);
    EXPECT_EQ((*ok)["a"][1], "x");
}

// A reader answers the value or the reason, for every JSON type it can meet.
TEST(JsonTest, TypedReadsCheckTypeRangeAndWholeness) {
    struct Case {
        const char* json;
        // An empty optional in these columns means that the read must be refused for that type.
        std::optional<int> asInt;
        std::optional<std::int64_t> asInt64;
        std::optional<std::uint8_t> asByte;
        std::optional<float> asFloat;
        const char* intProblem;
    };
    const char* whole = "expected a whole number";
    const char* range = "number out of range";
    // A number written with a point or exponent counts as whole when its value is: 3.0 reads as 3,
    // 2.5 does not. The large rows sit on the limits: 2^63 is one more than a 64-bit signed
    // integer can hold, while -2^63 just fits. 1e300 fits a double but not a float.
    const Case cases[] = {
        {"7", 7, 7, 7, 7.0f, ""},
        {"-3", -3, -3, std::nullopt, -3.0f, ""},
        {"3.0", 3, 3, 3, 3.0f, ""},
        {"1e3", 1000, 1000, std::nullopt, 1000.0f, ""},
        {"2.5", std::nullopt, std::nullopt, std::nullopt, 2.5f, whole},
        {"2147483647", 2147483647, 2147483647, std::nullopt, 2147483647.0f, ""},
        {"2147483648", std::nullopt, 2147483648LL, std::nullopt, 2147483648.0f, range},
        {"-2147483649", std::nullopt, -2147483649LL, std::nullopt, -2147483649.0f, range},
        {"9223372036854775807", std::nullopt, INT64_MAX, std::nullopt, 9223372036854775807.0f,
         range},
        {"18446744073709551615", std::nullopt, std::nullopt, std::nullopt, 18446744073709551615.0f,
         range},
        {"9223372036854775808.0", std::nullopt, std::nullopt, std::nullopt, 9223372036854775808.0f,
         range},
        {"-9223372036854775808.0", std::nullopt, INT64_MIN, std::nullopt, -9223372036854775808.0f,
         range},
        {"1e300", std::nullopt, std::nullopt, std::nullopt, std::nullopt, range},
        {"\"5\"", std::nullopt, std::nullopt, std::nullopt, std::nullopt, whole},
        {"true", std::nullopt, std::nullopt, std::nullopt, std::nullopt, whole},
        {"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt, whole},
        {"[1]", std::nullopt, std::nullopt, std::nullopt, std::nullopt, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const json v = json::parse(c.json);
        std::string problem;
        EXPECT_EQ(engine::readJson<int>(v, problem), c.asInt);
        // Checked straight after the int read, while the text can only come from it; the reads
        // below share the same string.
        EXPECT_EQ(problem, c.intProblem);
        EXPECT_EQ(engine::readJson<std::int64_t>(v, problem), c.asInt64);
        EXPECT_EQ(engine::readJson<std::uint8_t>(v, problem), c.asByte);
        EXPECT_EQ(engine::readJson<float>(v, problem), c.asFloat);
    }
    std::string problem;
    EXPECT_EQ(engine::readJson<double>(json::parse("1e300"), problem), 1e300);
    EXPECT_EQ(engine::readJson<bool>(json(1), problem), std::nullopt);
    EXPECT_EQ(problem, "expected true or false");
    EXPECT_EQ(engine::readJson<std::string>(json(1), problem), std::nullopt);
    EXPECT_EQ(problem, "expected a text");
    // json("1") is a text holding a digit, not a number, and texts are not converted.
    EXPECT_EQ(engine::readJson<double>(json("1"), problem), std::nullopt);
    EXPECT_EQ(problem, "expected a number");
}

TEST(JsonTest, MembersReadIntoTheirTargetOrNameTheField) {
    const json doc = json::parse(R"({"pending": "yes", "count": 4})");
    bool pending = false;
    // 9 is a value the document does not contain, so an overwritten default would show.
    int count = 0, absent = 9;
    std::string problem;
    EXPECT_FALSE(engine::readJsonMember(doc, "pending", pending, problem));
    EXPECT_EQ(problem, "field 'pending': expected true or false");
    EXPECT_FALSE(pending) << "unchanged";
    EXPECT_TRUE(engine::readJsonMember(doc, "count", count, problem));
    EXPECT_EQ(count, 4);
    // A missing field counts as success and leaves the target alone, so callers can fill in
    // defaults beforehand.
    EXPECT_TRUE(engine::readJsonMember(doc, "absent", absent, problem));
    EXPECT_EQ(absent, 9);
    // Asking an array for a named member gives a null pointer and does not throw.
    EXPECT_EQ(engine::jsonMember(json::array({1}), "count"), nullptr) << "not an object";
}

TEST(JsonTest, DumpReplacesBytesThatAreNotUtf8) {
    json doc = {{"name", std::string("caf\xc3\xa9 \xff!")}};
    std::string text;
    // By default the library's dump() throws on invalid UTF-8, which would lose the whole document
    // over one bad byte.
    ASSERT_NO_THROW(text = engine::dumpJson(doc));
    auto back = engine::parseJson(text);
    ASSERT_TRUE(back);
    // The valid two-byte letter survives, and only the stray byte becomes U+FFFD, the bytes ef bf
    // bd.
    EXPECT_EQ((*back)["name"], "caf\xc3\xa9 \xef\xbf\xbd!");
    nlohmann::ordered_json ordered = {{"b", std::string("\xc3")}, {"a", 1}};
    // c3 announces a two-byte character that never comes, so it is replaced too. The ordered type
    // keeps "b" ahead of "a", where the plain one would sort the keys.
    EXPECT_EQ(engine::dumpJson(ordered), "{\"b\":\"\xef\xbf\xbd\",\"a\":1}");
}

}  // namespace
