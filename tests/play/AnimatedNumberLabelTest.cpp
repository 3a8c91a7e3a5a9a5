// The HUD's counting number: at once, counted, a second count while the
// first runs, and a label that goes in the middle of a count.

#include "play/AnimatedNumberLabel.h"

#include <gtest/gtest.h>

#include <string>

#include "PlayUiTestEnv.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

class AnimatedNumberLabelTest : public PlayUiTest {
protected:
    void SetUp() override {
        PlayUiTest::SetUp();
        label = build<AnimatedNumberLabel>(AnimatedNumberLabel::kUrl);
        ASSERT_TRUE(label);
        ui.root().addChild(label);
    }
    int shown() { return std::stoi(label->find<ui::TextField>(AnimatedNumberLabel::kTextName)->text()); }
    std::shared_ptr<AnimatedNumberLabel> label;
};

TEST_F(AnimatedNumberLabelTest, ShowsAtOnceOrCountsFromTheLastValueAskedFor) {
    label->showValue(640, false);
    label->showValue(0, false);
    EXPECT_EQ(shown(), 0) << "a new game shows 0 at once";

    label->showValue(100, false);
    label->showValue(250, true);
    EXPECT_EQ(label->value(), 250);
    step();
    EXPECT_GE(shown(), 100);
    wait(0.25);
    EXPECT_GT(shown(), 200) << "exponential ease-out";
    EXPECT_LT(shown(), 250);
    wait(0.25);
    EXPECT_EQ(shown(), 250);
}

TEST_F(AnimatedNumberLabelTest, ASecondCountStartsFromTheValueAskedForAndOutlastsTheFirst) {
    label->showValue(100, false);
    label->showValue(300, true);
    wait(0.1);
    label->showValue(400, true);  // from 300, not from what the first count shows
    wait(0.3);
    EXPECT_GE(shown(), 300);
    wait(0.25);
    EXPECT_EQ(shown(), 400);
    EXPECT_EQ(label->value(), 400);
}

TEST_F(AnimatedNumberLabelTest, ALabelDisposedMidCountEndsItsCount) {
    label->showValue(5000, true);
    wait(0.2);
    label->dispose();
    step();
    EXPECT_EQ(ui::tweens().runningCount(), 0u);
    wait(0.5);
}

}  // namespace
}  // namespace play::test
