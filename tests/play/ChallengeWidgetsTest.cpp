// The Challenge HUD's parts and its retry dialog, built from the shipped
// packages: the score bar's numbers (swapped on an Arabic device whatever
// the game's language), the step indicator, the counter button, and the
// dialog's pages and its one answer per close.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlayUiTestEnv.h"
#include "data/Language.h"
#include "play/ChallengeProgressBar.h"
#include "play/ChallengeProgressDialog.h"
#include "play/CounterButton.h"
#include "play/RoundStepIndicator.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

// Builds widgets from their packages, drives them through setters or taps, and reads the result
// back from the text children and controller pages that a player would see. Tables of cases drive
// the tests, and where one widget serves a whole table, a later row also starts from the state the
// row before it left. The device's language comes from a source function that outlasts a single
// widget, so a test sets it before building and the fixture takes it away afterwards.
class ChallengeWidgetsTest : public PlayUiTest {
protected:
    void TearDown() override {
        // Cleared before the base teardown, so that neither the teardown nor the next test sees
        // this test's device language.
        data::setSystemLanguageSource({});
        PlayUiTest::TearDown();
    }
    static void deviceLanguage(std::string name) {
        // The name is captured by value because the source is called long after this function has
        // returned.
        data::setSystemLanguageSource([name] { return name; });
    }
    static std::string text(const ui::Component& c, const char* child) {
        // The lookup is not checked for null, so the child must exist in the package and be a text
        // field.
        return c.find<ui::TextField>(child)->text();
    }
};

TEST_F(ChallengeWidgetsTest, TheBarSwapsItsNumbersOnAnArabicDeviceOnly) {
    struct Case {
        const char* device;
        const char* game;
        const char* shown;
    };
    // The first two rows set device and game to opposite languages, so a bar that looked at the
    // game's language would fail both; the third is the plain baseline.
    const Case cases[] = {{"Arabic", "English", "300/120"},
                          {"English", "Arabic", "120/300"},
                          {"English", "English", "120/300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("device ") + c.device + ", game " + c.game);
        deviceLanguage(c.device);
        setLanguage(c.game);
        // A new bar for each case, built after both languages are set, so the result does not
        // depend on when the bar reads them.
        auto bar = build<ChallengeProgressBar>(ChallengeProgressBar::kUrl);
        ASSERT_TRUE(bar);
        bar->setTarget(300);
        bar->setValue(120);
        EXPECT_EQ(text(*bar, ChallengeProgressBar::kValuesText), c.shown);
        EXPECT_EQ(text(*bar, ChallengeProgressBar::kTargetText), "300");
        EXPECT_EQ(bar->max(), 300);
    }
}

TEST_F(ChallengeWidgetsTest, TheBarFollowsItsTweenAndShowsWholeNumbers) {
    auto bar = build<ChallengeProgressBar>(ChallengeProgressBar::kUrl);
    ASSERT_TRUE(bar);
    ui.root().addChild(bar);
    bar->setValue(0);
    bar->setTarget(300);
    EXPECT_EQ(text(*bar, ChallengeProgressBar::kValuesText), "0/300");
    // The 30 steps below must together outlast these 0.3 s, or the last text read would still be
    // short of 150.
    bar->tweenValue(150, 0.3f);
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        step();
        seen.push_back(text(*bar, ChallengeProgressBar::kValuesText));
    }
    EXPECT_EQ(seen.back(), "150/300");
    // A bar that jumped straight to its end could give at most two different texts, 0/300 and
    // 150/300.
    EXPECT_GT(std::set<std::string>(seen.begin(), seen.end()).size(), 3u)
        << "the text moves with the tween";
    // 149.7 tells truncation from rounding, which would show 150.
    bar->setValue(149.7);
    EXPECT_EQ(text(*bar, ChallengeProgressBar::kValuesText), "149/300") << "truncated";
    // A new target keeps the value and shows it against the target.
    bar->setTarget(200);
    EXPECT_EQ(text(*bar, ChallengeProgressBar::kValuesText), "149/200");
}

TEST_F(ChallengeWidgetsTest, TheStepIndicatorShowsItsStepAsAPage) {
    auto steps = build<RoundStepIndicator>(RoundStepIndicator::kUrl);
    ASSERT_TRUE(steps);
    ui::Controller& page = *steps->controller(RoundStepIndicator::kStepController);
    // The order jumps from 1 to 3 and then goes back to 2, so the indicator may not rely on
    // advancing one step at a time.
    for (int step : {0, 1, 3, 2}) {
        steps->SetStep(step);
        EXPECT_EQ(steps->Step(), step);
        EXPECT_EQ(page.selectedIndex(), step);
    }
}

TEST_F(ChallengeWidgetsTest, TheCounterButtonLooksEmptyAtZeroOnly) {
    struct Case {
        int count;
        const char* text;
        int page;
    };
    // The -1 row shows that the empty page is chosen by equality with zero and not by "zero or
    // less"; the rows after 0 also check that the page switches back.
    const Case cases[] = {{2, "2", 0}, {0, "0", 1}, {-1, "-1", 0}, {12, "12", 0}};
    auto button = build<CounterButton>(CounterButton::kUrl);
    ASSERT_TRUE(button);
    ui::Controller& empty = *button->controller(CounterButton::kEmptyController);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        button->SetCount(c.count);
        EXPECT_EQ(button->Count(), c.count);
        EXPECT_EQ(text(*button, CounterButton::kCountText), c.text);
        EXPECT_EQ(empty.selectedIndex(), c.page);
    }
}

TEST_F(ChallengeWidgetsTest, TheProgressDialogShowsTheKindAndAnswersOncePerClose) {
    struct Case {
        const char* name;
        int kind, done, total;
        const char* button;
        bool answer;
    };
    const Case cases[] = {{"second clear round lost, retried", 0, 1, 3,
                           ChallengeProgressDialog::kRetryButton, true},
                          {"score round lost, left", 2, 0, 1, "body/close", false}};
    auto dialog = ui::make<ChallengeProgressDialog>();
    arch::Lifetime life;
    std::vector<bool> answers;
    // One subscription serves both cases, as the dialog is reused; the list is emptied at the
    // start of each case so that answers do not add up.
    dialog->onClosed.set(life, [&](bool retry) { answers.push_back(retry); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        dialog->ShowProgress(c.kind, c.done, c.total);
        wait(0.4);
        ASSERT_TRUE(dialog->isShowing());
        ui::Component& content = *dialog->contentPane();
        EXPECT_EQ(content.controller(ChallengeProgressDialog::kKindController)->selectedIndex(),
                  c.kind);
        EXPECT_EQ(text(content, ChallengeProgressDialog::kProgressText),
                  std::to_string(c.done) + "/" + std::to_string(c.total));
        auto* button = content.find<ui::Button>(c.button);
        ASSERT_NE(button, nullptr);
        tap(*button);
        tap(*button);  // a second tap while it closes
        wait(0.5);
        EXPECT_FALSE(dialog->isShowing());
        // Comparing the whole list checks the count as well as the value: if the second tap
        // answered too, the first case would hold two entries and fail.
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
    }
    dialog->dispose();
}

}  // namespace
}  // namespace play::test
