// The pause menu: what each button does and when, the switches, panel
// sounds, and an owner that is gone before its action would run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellTestEnv.h"
#include "board/AudioManager.h"
#include "engine/SoundClips.h"
#include "shell/PauseMenuWindow.h"
#include "shell/WindowNames.h"
#include "ui/Root.h"
#include "ui/Toggle.h"

namespace shell::test {
namespace {

// Shows the pause menu with counting actions for home and restart, taps its parts, and checks the
// counters, the sounds and the switches. Both actions are bound to `life`, which stands for the
// screen that owns them and can end before the menu does.
class PauseMenuWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        app->createObject("audio").addComponent<board::AudioManager>();
        step();
        menu = ui::make<PauseMenuWindow>();
        menu->onHome.set(life, [this] { ++homes; });
        menu->onRestart.set(life, [this] { ++restarts; });
    }
    void TearDown() override {
        menu->dispose();
        ShellTest::TearDown();
    }
    void open() {
        menu->show();
        wait(0.35);
        // Forgets the opening sound, so a test that needs to see it has to call show() itself.
        audio.clearPlays();
    }
    ui::Object& part(const char* path) { return *menu->contentPane()->findPath(path); }
    ui::Toggle& toggle(const char* path) { return *menu->contentPane()->find<ui::Toggle>(path); }
    board::AudioManager& manager() { return *board::AudioManager::Instance(); }

    std::shared_ptr<PauseMenuWindow> menu;
    int homes = 0, restarts = 0;
    arch::Lifetime life;
};

// The counters are read right after the tap, with no frame in between, and again after the hide,
// so an action that ran late or twice would show.
TEST_F(PauseMenuWindowTest, EachButtonHidesAndHomeAndRestartActInTheSameFrame) {
    struct Case {
        const char* button;
        int homes, restarts;
    };
    const Case kCases[] = {
        {names::kClose, 0, 0},
        {"body/continue", 0, 0},
        {"body/home", 1, 0},
        {"body/restart", 0, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        homes = restarts = 0;
        open();
        tap(part(c.button));
        EXPECT_EQ(homes, c.homes);
        EXPECT_EQ(restarts, c.restarts);
        EXPECT_TRUE(menu->isShowing()) << "the hide animation still plays";
        wait(0.35);
        EXPECT_FALSE(menu->isShowing());
        EXPECT_EQ(homes, c.homes) << "nothing more after the hide";
        EXPECT_EQ(restarts, c.restarts);
    }
}

// The menu still counts as showing during its hide animation, but the first tap has settled the
// outcome: neither a repeat nor a different button adds an action.
TEST_F(PauseMenuWindowTest, ASecondTapWhileItHidesRunsNothing) {
    open();
    tap(part("body/home"));
    tap(part("body/home"));
    tap(part("body/restart"));
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(restarts, 0);
}

TEST_F(PauseMenuWindowTest, AnUnsetActionOnlyHides) {
    menu->onHome.reset();
    open();
    tap(part("body/home"));
    wait(0.35);
    EXPECT_FALSE(menu->isShowing());
    EXPECT_EQ(homes, 0);
}

TEST_F(PauseMenuWindowTest, AnOwnerGoneBeforeTheTapIsNotCalled) {
    open();
    // Ending the lifetime cuts off both actions at once without touching the menu, so the taps
    // below find nothing to call.
    life.reset();  // the play screen's lifetime ends, the menu lives on
    tap(part("body/home"));
    tap(part("body/restart"));
    EXPECT_EQ(homes, 0);
    EXPECT_EQ(restarts, 0);
}

TEST_F(PauseMenuWindowTest, ShowingAndHidingPlayThePanelSounds) {
    menu->show();
    // back() on an empty list is undefined, so the test stops here if nothing was played.
    ASSERT_FALSE(audio.plays().empty());
    EXPECT_EQ(audio.plays().back().clip, engine::clips::kOpenPanel);
    wait(0.35);
    tap(part("body/continue"));
    ASSERT_FALSE(audio.plays().empty());
    EXPECT_EQ(audio.plays().back().clip, engine::clips::kClosePanel);
}

TEST_F(PauseMenuWindowTest, SwitchesShowTheStoredStateAndActAtOnce) {
    // This setting is static and outlives the fixture, so the end of the test sets it back to
    // false for the tests that follow.
    board::AudioManager::SetMobilePlatform(true);
    open();
    // A first run: sound and vibration on, music off.
    EXPECT_TRUE(toggle(names::kSoundSwitch).isSelected());
    EXPECT_FALSE(toggle(names::kMusicSwitch).isSelected());
    EXPECT_TRUE(toggle(names::kVibrationSwitch).isSelected());

    tap(toggle(names::kSoundSwitch));
    tap(toggle(names::kMusicSwitch));
    tap(toggle(names::kVibrationSwitch));
    // The queries have the opposite sense to the switches: a selected switch means "not off". Each
    // tap flips one, so sound and vibration are now off and music is on.
    EXPECT_TRUE(board::AudioManager::IsSoundOff());
    EXPECT_FALSE(board::AudioManager::IsMusicOff());
    EXPECT_TRUE(manager().IsVibrationOff());
    haptics.calls.clear();
    manager().HapticTick();
    EXPECT_TRUE(haptics.calls.empty()) << "later haptics are skipped at once";
    board::AudioManager::SetMobilePlatform(false);
}

// The menu takes the stored state at its first showing only. Sound turned off elsewhere afterwards
// leaves the switch selected at the next opening of the same menu, so the switch and the stored
// state can differ.
TEST_F(PauseMenuWindowTest, SwitchesAreReadOnceAtTheFirstShowing) {
    open();
    tap(part("body/continue"));
    wait(0.35);
    manager().SetSoundOff(true);  // changed elsewhere while the screen lives
    open();
    EXPECT_TRUE(toggle(names::kSoundSwitch).isSelected());
}

}  // namespace
}  // namespace shell::test
