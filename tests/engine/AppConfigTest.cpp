/*
 * Turns argument lists into an AppConfig through parseCommandLine and checks the result. The
 * parser reports a mistake as text in the error field, so the tests for valid input look at that
 * field before they compare settings. The cases cover the defaults, one call with almost all
 * options, the repeatable --service option, and the messages for bad input.
 */
#include "engine/AppConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front, since the parser expects the layout of main's argv. The list is
// taken by value, so the caller's list stays unchanged.
engine::ParsedCommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tiledrop");
    return engine::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(AppConfigTest, DefaultsAndEveryOption) {
    const auto none = parse({});
    ASSERT_TRUE(none.error.empty());
    EXPECT_FALSE(none.config.headless);
    // A value that can't be given by hand: "--frames -1" is refused below.
    EXPECT_EQ(none.config.frames, -1);
    EXPECT_EQ(none.config.windowWidth, 450);
    EXPECT_EQ(none.config.windowHeight, 975);
    EXPECT_TRUE(none.config.usePrefsFile);
    EXPECT_EQ(none.config.args, std::vector<std::string>{"tiledrop"});

    // The seed is the largest unsigned 64-bit number, 2^64 - 1. Reading it through a signed
    // integer or a double would change it.
    const auto all = parse({"--headless",
                            "--frames",
                            "5",
                            "--seed",
                            "18446744073709551615",
                            "--data-dir",
                            "/tmp/d",
                            "--res-dir",
                            "r",
                            "--window",
                            "300x650",
                            "--log-level",
                            "debug",
                            "--input-script",
                            "s.txt",
                            "--screenshot",
                            "a.png",
                            "--screenshot-at",
                            "2.5",
                            "--offline"});
    ASSERT_TRUE(all.error.empty()) << all.error;
    const auto& c = all.config;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.frames, 5);
    EXPECT_EQ(c.seed, 18446744073709551615ull);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.resDir, "r");
    EXPECT_EQ(c.windowWidth, 300);
    EXPECT_EQ(c.windowHeight, 650);
    EXPECT_TRUE(c.windowSizeGiven);
    EXPECT_EQ(c.logLevel, engine::LogLevel::Debug);
    EXPECT_EQ(c.inputScript, "s.txt");
    EXPECT_EQ(c.screenshot, "a.png");
    EXPECT_EQ(c.screenshotAt, 2.5);
    EXPECT_TRUE(c.offline);
    // The 20 arguments above plus the program name.
    EXPECT_EQ(c.args.size(), 21u);  // kept whole for a restart
    EXPECT_TRUE(parse({"--help"}).config.help);
}

// Settings are kept as whole texts in the order given, and a repeated key is not merged.
TEST(AppConfigTest, ServiceSettingsAreCollectedInOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> args;
        std::vector<std::string> settings;
    };
    // The value may be empty or contain more '=' signs, while an empty key is refused in the test
    // below.
    const Case cases[] = {
        {"none", {"--headless"}, {}},
        {"one", {"--service", "ads.fill=error"}, {"ads.fill=error"}},
        {"repeated, in order",
         {"--service", "consent.answer=accept", "--headless", "--service", "consent.answer=refuse"},
         {"consent.answer=accept", "consent.answer=refuse"}},
        {"empty value and '=' inside the value",
         {"--service", "consent.formError=", "--service", "a=b=c"},
         {"consent.formError=", "a=b=c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = parse(c.args);
        ASSERT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.config.serviceSettings, c.settings);
    }
}

TEST(AppConfigTest, BadOptionsAreNamed) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // Several cases mark a border. "10x" starts with a number but has text after it, "0x975" is a
    // width of zero, and the time -1 comes with --screenshot so that the time alone is at fault.
    // The time 1 is valid, but without --screenshot there is nothing to take.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "10x"}, "--frames needs a whole number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--window", "450"}, "--window needs"},
        {{"--window", "0x975"}, "--window needs"},
        {{"--window", "450x975x2"}, "--window needs"},
        {{"--log-level", "loud"}, "--log-level needs"},
        {{"--screenshot-at", "soon"}, "--screenshot-at needs a time"},
        {{"--screenshot-at", "-1", "--screenshot", "a.png"}, "--screenshot-at needs a time"},
        {{"--screenshot-at", "1"}, "--screenshot-at needs --screenshot"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
        {{"headless"}, "unknown option"},
        {{"--service"}, "--service needs a value"},
        {{"--service", "ads.fill"}, "--service needs KEY=VALUE"},
        {{"--service", "=error"}, "--service needs KEY=VALUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = parse(c.args);
        // An option accepted by mistake leaves the error empty, and the search then fails too.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

}  // namespace
