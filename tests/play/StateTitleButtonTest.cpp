// The button with a mirrored title and a hard-round mark.

#include "play/StateTitleButton.h"

#include <gtest/gtest.h>

#include "PlayUiTestEnv.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

class StateTitleButtonTest : public PlayUiTest {};

// One setText must reach the button's text, its title field and the second field found by name.
TEST_F(StateTitleButtonTest, WritingTheTextSetsBothTitlesAndTheMarkIsPageOne) {
    auto button = build<StateTitleButton>(StateTitleButton::kJourneyPlayUrl);
    ASSERT_TRUE(button);
    button->setText("Level 7");
    EXPECT_EQ(button->text(), "Level 7");
    EXPECT_EQ(button->titleField()->text(), "Level 7");
    EXPECT_EQ(button->find<ui::TextField>(StateTitleButton::kSecondTitleName)->text(), "Level 7");

    // Page 0 has to be selected before any mark is set, and again once the mark is taken off.
    ui::Controller* state = button->controller(StateTitleButton::kStateController);
    EXPECT_EQ(state->selectedIndex(), 0);
    button->setHardMark(true);
    EXPECT_EQ(state->selectedIndex(), 1);
    EXPECT_TRUE(button->hasHardMark());
    button->setHardMark(false);
    EXPECT_EQ(state->selectedIndex(), 0);
}

TEST_F(StateTitleButtonTest, APackageWithoutTheSecondTitleFailsToBuild) {
    // Has a title and a two-page controller but leaves the second title out, so the error must
    // name that child.
    ui::addComponentSource("ui://StateTitleTest/Bare", R"({"extends": "button",
        "width": 100, "height": 40, "controllers": [{"name": "state", "pages": ["a", "b"]}],
        "children": [{"name": "title", "kind": "text", "width": 100, "height": 40}]})");
    // Registered before the build, so that this class and its demands apply to the URL.
    ui::registerClass<StateTitleButton>("ui://StateTitleTest/Bare");
    EXPECT_EQ(ui::createObject("ui://StateTitleTest/Bare"), nullptr);
    EXPECT_NE(ui::lastBuildError().find("secondTitle"), std::string::npos) << ui::lastBuildError();
}

}  // namespace
}  // namespace play::test
