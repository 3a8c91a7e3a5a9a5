/*
 * Checks the table behind ui::strings(): install parses an XML text of named groups and items, and
 * find looks an item up by group and key. The table is shared by the whole program, so the fixture
 * empties it before and after each test. It also swaps in a log sink that collects messages, which
 * lets the failure cases match what install logged.
 */
#include "ui/Strings.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

class StringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::strings().clear();
        // The sink captures this, so the previous one is kept and put back in TearDown, before the
        // fixture is destroyed.
        old_ =
            engine::setLogSink([this](engine::LogLevel, std::string_view, std::string_view line) {
                logged_ += std::string(line) + "\n";
            });
    }
    void TearDown() override {
        engine::setLogSink(old_);
        ui::strings().clear();
    }
    engine::LogSink old_;
    std::string logged_;
};

TEST_F(StringsTest, InstallsGroupsAndItemsAndLooksThemUp) {
    ASSERT_TRUE(ui::strings().install(R"(<?xml version="1.0" encoding="utf-8"?>
<strings>
  <group name="Common">
    <item name="ok">OK</item>
    <item name="hello">Xin chào · Привет · สวัสดี · مرحبا · 你好</item>
    <item name="empty"></item>
  </group>
  <group name="Play"><item name="ok">Go</item></group>
</strings>)"));
    EXPECT_EQ(ui::strings().find("Common", "ok"), "OK");
    EXPECT_EQ(ui::strings().find("Play", "ok"), "Go");
    EXPECT_EQ(ui::strings().find("Common", "hello"), "Xin chào · Привет · สวัสดี · مرحبا · 你好");
    // An item with no text is found and yields an empty string, while an unknown key or group
    // yields no value at all.
    EXPECT_EQ(ui::strings().find("Common", "empty"), "");
    EXPECT_FALSE(ui::strings().find("Common", "missing").has_value());
    EXPECT_FALSE(ui::strings().find("Nope", "ok").has_value());
}

TEST_F(StringsTest, MalformedTextsLeaveTheTableAsItWas) {
    ASSERT_TRUE(ui::strings().install(
        "<strings><group name=\"G\"><item name=\"a\">A</item></group></strings>"));
    struct Case {
        const char* name;
        const char* xml;
        const char* logged;
    };
    const Case kCases[] = {
        {"not XML", "<strings><group", "strings"},
        {"another root", "<texts/>", "root element"},
        {"group without a name", "<strings><group><item name=\"a\">x</item></group></strings>",
         "line 1"},
        {"item without a name", "<strings><group name=\"G\">\n<item>x</item></group></strings>",
         "line 2"},
        {"something else in a group",
         "<strings><group name=\"G\"><entry name=\"a\"/></group></strings>", "expected <item"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that a message from an earlier case cannot satisfy the search
        // below.
        logged_.clear();
        EXPECT_FALSE(ui::strings().install(c.xml));
        EXPECT_NE(logged_.find(c.logged), std::string::npos) << logged_;
        EXPECT_EQ(ui::strings().find("G", "a"), "A");
    }
}

}  // namespace
