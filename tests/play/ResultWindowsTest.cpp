// The two Classic result windows on the virtual clock: their counts, the
// continue button's entrance, the bests, the buttons (a double tap reports
// once) and leaving in the middle of a count.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayUiTestEnv.h"
#include "engine/SoundClips.h"
#include "play/ClassicGameOverWindow.h"
#include "play/NewBestScoreWindow.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace play::test {
namespace {

class ResultWindowsTest : public PlayUiTest {
protected:
    void TearDown() override {
        for (auto* w : std::initializer_list<ui::Window*>{newBest.get(), gameOver.get()})
            if (w)
                w->dispose();
        step();
        PlayUiTest::TearDown();
    }

    void openNewBest(int oldBest, int newBest, bool interstitialTried) {
        if (!this->newBest) {
            this->newBest = ui::make<NewBestScoreWindow>();
            this->newBest->onClosed.set(life, [this](bool c) { closed.push_back(c); });
        }
        this->newBest->show(oldBest, newBest, interstitialTried);
    }
    void openGameOver(int score) {
        if (!gameOver) {
            gameOver = ui::make<ClassicGameOverWindow>();
            gameOver->onHome.set(life, [this] { actions.push_back("home"); });
            gameOver->onRestart.set(life, [this] { actions.push_back("restart"); });
        }
        gameOver->show(score);
    }
    template <typename T>
    T& in(ui::Window& w, const char* path) {
        return *w.contentPane()->find<T>(path);
    }
    std::string text(ui::Window& w, const char* path) { return in<ui::TextField>(w, path).text(); }
    bool countSoundPlayed() const {
        for (const auto& p : audio.plays())
            if (p.clip == engine::clips::kCountScore)
                return true;
        return false;
    }

    std::shared_ptr<NewBestScoreWindow> newBest;
    std::shared_ptr<ClassicGameOverWindow> gameOver;
    std::vector<bool> closed;
    std::vector<std::string> actions;
    arch::Lifetime life;
};

TEST_F(ResultWindowsTest, TheNewBestCountStartsLaterAfterAnInterstitial) {
    struct Case {
        bool interstitialTried;
        double delaySec;
    };
    for (const Case c : {Case{false, 0.3}, Case{true, 0.5}}) {
        SCOPED_TRACE(c.interstitialTried ? "after an interstitial" : "without");
        audio.clearPlays();
        openNewBest(1200, 3400, c.interstitialTried);
        auto& next = in<ui::Button>(*newBest, NewBestScoreWindow::kContinueButton);
        EXPECT_EQ(text(*newBest, NewBestScoreWindow::kNumberText), "1200");
        EXPECT_EQ(next.scale(), (engine::Vec2{0, 0}));
        wait(c.delaySec - 0.05);
        EXPECT_FALSE(countSoundPlayed());
        EXPECT_EQ(text(*newBest, NewBestScoreWindow::kNumberText), "1200");
        wait(0.1);
        EXPECT_TRUE(countSoundPlayed());
        wait(0.25);
        const int shown = std::stoi(text(*newBest, NewBestScoreWindow::kNumberText));
        EXPECT_GT(shown, 1200);
        EXPECT_LT(shown, 3400);
        EXPECT_GT(next.scale().x, 0) << "the button pops in 0.3 s after the count began";
        wait(1.3);
        EXPECT_EQ(text(*newBest, NewBestScoreWindow::kNumberText), "3400");
        EXPECT_NEAR(next.scale().x, 1, 1e-4);

        tap(next);
        wait(0.35);
        EXPECT_FALSE(newBest->isShowing());
    }
    EXPECT_EQ(closed, (std::vector<bool>{true, true}));
}

TEST_F(ResultWindowsTest, TheFirstNewBestButtonWinsAndTheHiddenContinueTakesNoTap) {
    openNewBest(10, 2000, false);
    auto& next = in<ui::Button>(*newBest, NewBestScoreWindow::kContinueButton);
    wait(0.1);
    tap(next);  // still at scale 0
    wait(0.4);
    EXPECT_TRUE(newBest->isShowing());
    wait(1.5);
    tap(in<ui::Button>(*newBest, NewBestScoreWindow::kHomeButton));
    tap(next);
    wait(0.35);
    EXPECT_FALSE(newBest->isShowing());
    EXPECT_EQ(closed, std::vector<bool>{false});

    // Shown again in a later game, the continue button starts hidden again.
    openNewBest(2000, 2500, false);
    EXPECT_EQ(next.scale(), (engine::Vec2{0, 0}));
    EXPECT_EQ(text(*newBest, NewBestScoreWindow::kNumberText), "2000");
}

TEST_F(ResultWindowsTest, LeavingInTheMiddleOfACountStopsIt) {
    // Before the new-best count has begun: it never begins.
    openNewBest(100, 5000, false);
    wait(0.1);
    newBest->dispose();
    step();
    EXPECT_EQ(ui::timers().routineCount(), 0u);
    audio.clearPlays();
    wait(2.0);
    EXPECT_FALSE(countSoundPlayed());

    // In the middle of the counts.
    newBest.reset();
    openNewBest(100, 5000, false);
    openGameOver(800);
    wait(0.6);
    newBest->dispose();
    gameOver->dispose();
    step();
    EXPECT_EQ(ui::timers().routineCount(), 0u);
    EXPECT_EQ(ui::tweens().runningCount(), 0u);
    wait(2.0);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(actions.empty());
}

TEST_F(ResultWindowsTest, GameOverCountsTheScoreAndShowsTheFourBests) {
    model().bestScoreToday = 640;
    model().bestScoreThisWeek = 1210;
    model().bestScoreThisMonth = 2980;
    model().bestScore = 15400;  // higher than every period's best
    openGameOver(900);
    EXPECT_EQ(text(*gameOver, ClassicGameOverWindow::kScoreText), "0");
    EXPECT_TRUE(countSoundPlayed());
    struct Best {
        const char* path;
        const char* caption;
        const char* value;
    };
    for (const Best b : {Best{ClassicGameOverWindow::kTodayBest, "Today", "640"},
                         Best{ClassicGameOverWindow::kWeekBest, "This week", "1210"},
                         Best{ClassicGameOverWindow::kAllTimeBest, "All time", "15400"},
                         Best{ClassicGameOverWindow::kMonthBest, "This month", "2980"}}) {
        SCOPED_TRACE(b.path);
        auto& label = in<ui::Label>(*gameOver, b.path);
        EXPECT_EQ(label.title(), b.value);
        EXPECT_EQ(label.find<ui::TextField>("caption")->text(), b.caption);
    }
    wait(0.75);
    const int half = std::stoi(text(*gameOver, ClassicGameOverWindow::kScoreText));
    EXPECT_GT(half, 800) << "exponential ease-out: most of the way at half time";
    EXPECT_LT(half, 900);
    wait(0.8);
    EXPECT_EQ(text(*gameOver, ClassicGameOverWindow::kScoreText), "900");
}

// Counts the stops of the effects source (one-shot sounds leave no state).
struct StopRecordingAudio final : engine::SilentAudio {
    void stop(engine::AudioSource s) override {
        effectStops += s == engine::AudioSource::Effects;
        SilentAudio::stop(s);
    }
    int effectStops = 0;
};

TEST_F(ResultWindowsTest, GameOverButtonsActAtOnceAndOnlyOnce) {
    StopRecordingAudio recording;
    engine::Audio* previous = engine::installAudio(&recording);
    struct Case {
        const char* first;
        const char* second;
        bool countSoundCut;
    };
    for (const Case c : {Case{ClassicGameOverWindow::kHomeButton,
                              ClassicGameOverWindow::kRestartButton, true},
                         Case{ClassicGameOverWindow::kRestartButton,
                              ClassicGameOverWindow::kRestartButton, false}}) {
        SCOPED_TRACE(c.first);
        actions.clear();
        openGameOver(5000);
        wait(0.5);
        recording.effectStops = 0;
        tap(in<ui::Button>(*gameOver, c.first));
        const std::string expected =
            std::string(c.first) == ClassicGameOverWindow::kHomeButton ? "home" : "restart";
        EXPECT_EQ(actions, std::vector<std::string>{expected}) << "before the hide ends";
        EXPECT_TRUE(gameOver->isShowing());
        EXPECT_EQ(recording.effectStops, c.countSoundCut ? 1 : 0) << "home cuts the count sound";
        tap(in<ui::Button>(*gameOver, c.second));
        wait(0.35);
        EXPECT_FALSE(gameOver->isShowing());
        EXPECT_EQ(actions, std::vector<std::string>{expected});
    }
    engine::installAudio(previous);
}

}  // namespace
}  // namespace play::test
