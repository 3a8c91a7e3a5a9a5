/*
 * Specifies the small text language that plays back user input, one command to a line.
 * parseInputScript() returns commands and errors together, each with its line number. Any error
 * empties the command list, so a script is either accepted whole or not at all.
 */
#include "engine/InputScript.h"

#include <gtest/gtest.h>

namespace {

using Kind = engine::ScriptCommand::Kind;

TEST(InputScriptTest, ParsesEveryCommand) {
    // Packs the lenient cases into one script: indentation, a Windows line ending, exponents,
    // negative positions and a last line without a newline. A hash sign starts a comment only at
    // the beginning of a word, so the one inside the file name stays.
    const auto parsed = engine::parseInputScript(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "  tap 360 640   # the play button\n"
        "press -5 0.25\r\n"
        "move 1e2 3\n"
        "release 7 8\n"
        "drag 1 2 3 4 0.5\n"
        "key Left Shift\n"
        "screenshot out/shot#1.png  # a # inside a word stays\n"
        "quit");
    // The message after << is evaluated only when the check fails, and then there is a first error
    // to show.
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front().message;
    ASSERT_EQ(parsed.commands.size(), 9u);
    const auto& c = parsed.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].x, 360.0f);
    EXPECT_EQ(c[1].y, 640.0f);
    EXPECT_EQ(c[2].kind, Kind::Press);
    EXPECT_EQ(c[2].x, -5.0f);
    EXPECT_EQ(c[2].y, 0.25f);
    EXPECT_EQ(c[3].kind, Kind::Move);
    EXPECT_EQ(c[3].x, 100.0f);
    EXPECT_EQ(c[4].kind, Kind::Release);
    EXPECT_EQ(c[5].kind, Kind::Drag);
    EXPECT_EQ(c[5].x2, 3.0f);
    EXPECT_EQ(c[5].y2, 4.0f);
    // The fifth number of a drag is its duration and shares the field that wait uses.
    EXPECT_EQ(c[5].seconds, 0.5);
    EXPECT_EQ(c[6].kind, Kind::Key);
    // The key name is the whole rest of the line, so it may contain spaces.
    EXPECT_EQ(c[6].text, "Left Shift");
    EXPECT_EQ(c[7].kind, Kind::Screenshot);
    EXPECT_EQ(c[7].text, "out/shot#1.png");
    EXPECT_EQ(c[8].kind, Kind::Quit);
    EXPECT_EQ(c[8].line, 11);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* name;
        const char* script;
        int line;
        const char* message;  // part of the error
    };
    // Each script has exactly one bad line. The words "nan" and "inf" are refused although common
    // number parsers accept them, since a wait without end or a position that is no number could
    // not be played.
    const Case cases[] = {
        {"unknown command", "wait 1\njump 3\n", 2, "unknown command \"jump\""},
        {"missing number", "tap 10\n", 1, "tap takes 2 numbers, got 1"},
        {"extra number", "\n\nwait 1 2\n", 3, "wait takes 1 number, got 2"},
        {"not a number", "move 1 x\n", 1, "not a number: \"x\""},
        {"trailing junk in a number", "move 1 2px\n", 1, "not a number: \"2px\""},
        {"not finite", "tap nan 1\n", 1, "not a number"},
        {"infinite wait", "wait inf\n", 1, "not a number"},
        {"negative wait", "wait -1\n", 1, "0 or more"},
        {"negative drag time", "drag 0 0 1 1 -0.5\n", 1, "0 or more"},
        {"key without a name", "key\n", 1, "needs a key name"},
        {"screenshot without a file", "screenshot   # none\n", 1, "needs a file name"},
        {"quit with an argument", "quit now\n", 1, "quit takes 0 numbers"},
        {"upper case command", "TAP 1 2\n", 1, "unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = engine::parseInputScript(c.script);
        EXPECT_FALSE(parsed.ok());
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_EQ(parsed.errors[0].line, c.line);
        EXPECT_NE(parsed.errors[0].message.find(c.message), std::string::npos)
            << parsed.errors[0].message;
        // The first row has a valid wait before the bad line, and even that command is withheld.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(InputScriptTest, EveryBadLineIsReportedInOrder) {
    const auto parsed = engine::parseInputScript(
        "jump 1\n"
        "wait 1\n"
        "tap 10\n"
        "\n"
        "key\n"
        "quit\n");
    EXPECT_EQ(parsed.errors, (std::vector<engine::ScriptError>{
                                 {1, "unknown command \"jump\""},
                                 {3, "tap takes 2 numbers, got 1"},
                                 {5, "key needs a key name"},
                             }));
    EXPECT_TRUE(parsed.commands.empty()) << "no half script is played";
}

TEST(InputScriptTest, EmptyScriptIsValid) {
    EXPECT_TRUE(engine::parseInputScript("").ok());
    // Comments and lines made only of spaces are no commands, and having none is no error.
    EXPECT_TRUE(engine::parseInputScript("# nothing\n\n   \n").ok());
}

}  // namespace
