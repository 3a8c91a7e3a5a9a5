/*
 * Steps an App frame by frame and checks when objects, routines, listeners, input and preferences
 * get their turn. The fixture runs it headless at a fixed 120 frames a second with a manual clock,
 * so times can be compared exactly. Components and listeners write short lines into one shared
 * log, and the tests compare that log as a whole, which checks order and absence at once. Device,
 * clock and preferences are installed process-wide, so they are set before the code that uses them
 * and removed after it. Tests that need another configuration end the fixture's App first and
 * build their own.
 */
#include "engine/App.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "arch/EventBus.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Renderer.h"
#include "engine/Singleton.h"
#include "engine/Text.h"

namespace {

using engine::App;
using engine::Component;
using engine::Routine;

// Points to the log_ of the running test. It has to stay set until the App is gone, because
// components still write from onDestroy.
std::vector<std::string>* gLog = nullptr;
void note(const std::string& s) {
    gLog->push_back(s);
}

struct Ping {
    int n = 0;
};

// Logs every lifecycle step, runs a routine, and listens on the bus.
class Probe : public Component {
public:
    // The optional counter belongs to the test, which can therefore read it after the component
    // has been destroyed.
    explicit Probe(std::string name, int* ticksOut = nullptr)
        : name_(std::move(name)), ticksOut_(ticksOut) {}

    void onCreate() override {
        note(name_ + " create");
        // The callback captures this, so the subscription must not outlive the component; life_
        // holds it for that reason.
        life_.add(arch::bus().subscribe<Ping>(
            [this](const Ping& p) { note(name_ + " ping " + std::to_string(p.n)); }));
        startRoutine(ticker());
    }
    void onStart() override { note(name_ + " start"); }
    void onUpdate(float) override {
        // Only the first update is logged, so a test may run many frames without filling the log.
        if (updates_++ == 0)
            note(name_ + " update");
    }
    void onDestroy() override { note(name_ + " destroy"); }
    void onApplicationPause(bool paused) override {
        note(name_ + (paused ? " paused" : " resumed"));
    }
    void onApplicationQuit() override { note(name_ + " quit"); }

private:
    // Has no end of its own: it runs until its component is destroyed. At 120 frames a second a
    // wait of 0.05 s takes 6 frames.
    Routine ticker() {
        for (int i = 0;; ++i) {
            co_await engine::waitSeconds(0.05);
            routineTicks++;
            if (ticksOut_)
                ++*ticksOut_;
        }
    }
    std::string name_;
    int* ticksOut_;
    int updates_ = 0;

public:
    int routineTicks = 0;

private:
    // Declared last and so destroyed first: the subscription ends while name_, which its callback
    // uses, still exists.
    arch::Lifetime life_;
};

// A test app: headless, no prefs file, 120 frames a second.
class AppTest : public testing::Test {
protected:
    void SetUp() override {
        // The log, device and clock are in place before the App is built, because components may
        // use them from their first callback on.
        gLog = &log_;
        // Fixes the length of a headless frame at 1/120 s.
        device_.fps = 120;
        engine::installDevice(&device_);
        engine::installClock(&clock_);
        engine::AppConfig config;
        config.headless = true;
        config.windowWidth = 72;
        config.windowHeight = 156;
        config.windowSizeGiven = true;
        app_ = std::make_unique<App>(config);
        ASSERT_TRUE(app_->ok());
    }
    void TearDown() override {
        // The App goes first: its objects still write to the log while they are destroyed.
        app_.reset();
        engine::installClock(nullptr);
        engine::installDevice(nullptr);
        gLog = nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->step();
    }

    std::vector<std::string> log_;
    engine::HeadlessDevice device_;
    // Starts at a value other than zero, so the tests check how far the clock has moved from
    // there.
    engine::ManualClock clock_{1'000'000};
    std::unique_ptr<App> app_;
};

// The log pins down the change of scenes: the old object is destroyed before the new one is
// created, and its routine and subscription end with it.
TEST_F(AppTest, LoadingASceneEndsThePreviousOneCompletely) {
    int firstTicks = 0;  // outlives the first scene's routine
    app_->registerScene(
        "First", [&](App& a) { a.createObject("first").addComponent<Probe>("A", &firstTicks); });
    app_->registerScene("Second",
                        [](App& a) { a.createObject("second").addComponent<Probe>("B"); });
    ASSERT_TRUE(app_->loadScene("First"));
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"A create", "A start", "A update"}));
    frames(12);  // 0.1 s: the routine has ticked
    // Depending on rounding the second tick may fall just outside the 12 frames, so the test asks
    // for one at least.
    EXPECT_GT(firstTicks, 0);

    arch::bus().send(Ping{1});
    ASSERT_TRUE(app_->loadScene("Second"));
    EXPECT_EQ(app_->sceneName(), "First");  // deferred to the end of the frame
    frames(1);
    EXPECT_EQ(app_->sceneName(), "Second");
    const int ticksWhenGone = firstTicks;
    // B was created at the end of the last frame and has not started yet. It already hears this
    // message because it subscribes in onCreate, which is why "B ping 2" comes before "B start".
    arch::bus().send(Ping{2});
    frames(30);
    EXPECT_EQ(firstTicks, ticksWhenGone);  // the first scene's routine never ran again
    app_.reset();                          // quit

    // A is destroyed without a quit notice, as a change of scene doesn't end the app. B gets both,
    // quit first.
    EXPECT_EQ(log_, (std::vector<std::string>{"A create", "A start", "A update", "A ping 1",
                                              "A destroy", "B create", "B ping 2", "B start",
                                              "B update", "B quit", "B destroy"}));
}

TEST_F(AppTest, UnknownSceneIsRefused) {
    // The refusal may be logged, and the empty sink keeps that expected message out of the test
    // output.
    auto old = engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    EXPECT_FALSE(app_->loadScene("Nowhere"));
    engine::setLogSink(old);
}

// Destroys its own object from inside its callbacks and routine.
class SelfDestroyer : public Component {
public:
    // Picks the place from which the object is destroyed.
    enum class When { Start, Update, Routine };
    explicit SelfDestroyer(When w) : when_(w) {}
    void onCreate() override { startRoutine(run()); }
    void onStart() override {
        note("start");
        if (when_ == When::Start)
            gameObject().destroy();
    }
    void onUpdate(float) override {
        note("update");
        if (when_ == When::Update)
            gameObject().destroy();
    }
    void onDestroy() override { note("destroy"); }

private:
    // The loop needs no exit after destroy(): the routine is not resumed once the object is gone.
    Routine run() {
        for (;;) {
            co_await engine::nextFrame();
            note("routine");
            if (when_ == When::Routine) {
                // The object lives on until the end of the frame, so the second call still has a
                // valid object, and onDestroy must run just once.
                gameObject().destroy();
                gameObject().destroy();  // twice is once
            }
        }
    }
    When when_;
};

TEST_F(AppTest, DestroyFromInsideACallbackWaitsForTheEndOfTheFrame) {
    struct Case {
        const char* name;
        SelfDestroyer::When when;
        std::vector<std::string> expect;
    };
    // The object gets no further callback after the request, not even in the same frame: destroyed
    // in onStart, it sees neither update nor routine. The last case shows that routines waiting
    // for the next frame resume after onUpdate.
    const Case cases[] = {
        {"in onStart", SelfDestroyer::When::Start, {"start", "destroy"}},
        {"in onUpdate", SelfDestroyer::When::Update, {"start", "update", "destroy"}},
        {"in its routine", SelfDestroyer::When::Routine, {"start", "update", "routine", "destroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        app_->createObject("x").addComponent<SelfDestroyer>(c.when);
        EXPECT_EQ(app_->objectCount(), 1u);
        // One frame would do for each case; the others show that nothing follows "destroy".
        frames(3);
        EXPECT_EQ(log_, c.expect);
        EXPECT_EQ(app_->objectCount(), 0u);
    }
}

class Manager : public engine::SingletonComponent<Manager> {
public:
    void onCreate() override {
        // A later duplicate fails to claim the place and must leave before it sets anything up. It
        // therefore logs neither "claimed" nor "start".
        if (!claimSingleton())
            return;
        note("manager claimed");
    }
    void onStart() override { note("manager start"); }
};

// The first manager outlives the second loading of the scene, and the object made by that loading
// is removed.
TEST_F(AppTest, SingletonSurvivesScenesAndDestroysLaterDuplicates) {
    app_->registerScene("S", [](App& a) { a.createObject("manager").addComponent<Manager>(); });
    app_->loadScene("S");
    frames(1);
    Manager* first = Manager::instance();
    ASSERT_NE(first, nullptr);
    // Takes effect at the end of the next frame, so two frames cover the loading and the removal.
    app_->loadScene("S");  // builds a second manager, which must go
    frames(2);
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_EQ(app_->objectCount(), 1u);
    EXPECT_EQ(log_, (std::vector<std::string>{"manager claimed", "manager start"}));
    app_.reset();
    // The static pointer is cleared with the App, so a later App can have a manager of its own.
    EXPECT_EQ(Manager::instance(), nullptr);
}

// Checks that many small steps add up without drift, for game time as well as for the clock in
// whole milliseconds.
TEST_F(AppTest, HeadlessFramesAdvanceGameTimeAndTheManualClockExactly) {
    Probe* p = &app_->createObject("p").addComponent<Probe>("P");
    frames(1200);  // 10 s at 120 frames a second
    EXPECT_EQ(app_->time().frameCount, 1200);
    EXPECT_NEAR(app_->time().sinceStartSeconds, 10.0, 1e-9);
    EXPECT_FLOAT_EQ(app_->time().deltaSeconds, 1.0f / 120.0f);
    // A frame lasts 8.33 ms, so the fractions have to be carried over. Cutting each frame to 8 ms
    // would give 9,600 instead of 10,000.
    EXPECT_EQ(clock_.nowMs(), 1'000'000 + 10'000);
    // 1,200 frames at 6 frames a tick.
    EXPECT_EQ(p->routineTicks, 200);  // every 0.05 s

    // A scale of zero stops game time and with it the routines' waits. Frames, unscaled time and
    // the clock go on: 1,320 frames make 11 s.
    app_->setTimeScale(0.0f);
    frames(120);
    EXPECT_EQ(p->routineTicks, 200);  // frozen game time
    EXPECT_NEAR(app_->time().unscaledSinceStartSeconds, 11.0, 1e-9);
    EXPECT_EQ(clock_.nowMs(), 1'000'000 + 11'000);  // the wall clock runs on
}

class Sleeper : public Component {
public:
    // Negative as long as the routine is still waiting.
    double resumedAt = -1;
    void onCreate() override { startRoutine(sleep()); }

private:
    Routine sleep() {
        co_await engine::waitSeconds(10.0);
        resumedAt = app().time().sinceStartSeconds;
    }
};

// Frame 1,199 ends at about 9.99 s, so the wait must last until exactly the 1,200th frame.
TEST_F(AppTest, RoutineWaitingTenSecondsResumesAfterTenSecondsOfGameTime) {
    auto& s = app_->createObject("s").addComponent<Sleeper>();
    frames(1199);
    EXPECT_LT(s.resumedAt, 0);
    frames(1);
    EXPECT_NEAR(s.resumedAt, 10.0, 1e-9);
}

// Writes each call it receives into the given list under its own name, so several recorders can
// share one log and show their order.
class Recorder : public engine::FrameListener {
public:
    Recorder(std::string name, std::vector<std::string>& out) : name_(std::move(name)), out_(out) {}
    // Runs in the middle of the update step, which lets a test change the list of listeners while
    // the App is going through it.
    std::function<void()> onUpdateDo;
    void onPointer(const engine::PointerEvent& e) override {
        const char* phase = e.phase == engine::PointerPhase::Down ? "down"
                            : e.phase == engine::PointerPhase::Up ? "up"
                                                                  : "move";
        // The cast drops the fraction: a move to 66.7 is logged as 66.
        out_.push_back(name_ + " " + phase + " " + std::to_string(static_cast<int>(e.x)) + "," +
                       std::to_string(static_cast<int>(e.y)));
    }
    void onKey(const engine::KeyEvent& k) override {
        out_.push_back(name_ + " key " + k.name + (k.down ? " down" : " up"));
    }
    void onUpdate(float, float) override {
        out_.push_back(name_ + " update");
        if (onUpdateDo)
            onUpdateDo();
    }
    void onRender(engine::Renderer&) override { out_.push_back(name_ + " render"); }
    void onEndOfFrame() override { out_.push_back(name_ + " end"); }

private:
    std::string name_;
    std::vector<std::string>& out_;
};

TEST_F(AppTest, FrameStepsRunInOrderAndListenersByTheirOrder) {
    // The ui listener is added first but with the higher order number. The scene must come first
    // in the log, so the number decides and not the time of adding.
    Recorder ui("ui", log_), scene("scene", log_);
    app_->addFrameListener(&ui, 10);
    app_->addFrameListener(&scene, 0);
    engine::dispatcher().post([] { note("posted"); });
    app_->queuePointer(engine::PointerEvent{engine::PointerPhase::Down, 0, 5, 6});
    app_->createObject("p").addComponent<Probe>("P");
    // Drops "P create", which is written at once. The posted call and the press are only queued,
    // so they appear in the frame that follows.
    log_.clear();
    frames(1);
    // The order of one frame: posted calls, input, the components' start and update, then the
    // listeners' update, render and end, with each step finished for both listeners before the
    // next begins.
    EXPECT_EQ(log_, (std::vector<std::string>{"posted", "scene down 5,6", "ui down 5,6", "P start",
                                              "P update", "scene update", "ui update",
                                              "scene render", "ui render", "scene end", "ui end"}));

    // A listener removed by another during the frame gets no further calls.
    log_.clear();
    // The scene has its turn before ui, so ui already misses the update of this same frame.
    scene.onUpdateDo = [&] { app_->removeFrameListener(&ui); };
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"scene update", "scene render", "scene end"}));
    app_->removeFrameListener(&scene);
}

// The recorder is destroyed while still registered. The frame afterwards would call a dead object
// if its entry had stayed in the list.
TEST_F(AppTest, ListenerThatDiesIsTakenOut) {
    {
        Recorder gone("gone", log_);
        app_->addFrameListener(&gone, 0);
    }
    frames(1);
    EXPECT_TRUE(log_.empty());
}

// Both notices must write the preferences to disk. The checks open the file with a new Prefs
// object, because the first one would answer from memory.
TEST_F(AppTest, PauseAndQuitSaveThePreferences) {
    enginetest::TempDir dir;
    engine::Prefs prefs(dir / "prefs.json");
    engine::installPrefs(&prefs);
    app_->createObject("p").addComponent<Probe>("P");
    frames(1);
    log_.clear();

    prefs.setInt("a", 1);
    app_->setApplicationPaused(true);
    app_->setApplicationPaused(true);  // no second notice
    EXPECT_EQ(engine::Prefs(dir / "prefs.json").getInt("a"), 1);
    app_->setApplicationPaused(false);

    // Changed after the first save, so the 2 found at the end can only have been written by the
    // quit.
    prefs.setInt("a", 2);
    app_->quit();
    // After quit() the step reports that the run is over. "P quit" must still come before "P
    // destroy".
    EXPECT_FALSE(app_->step());
    app_.reset();
    engine::installPrefs(nullptr);
    EXPECT_EQ(engine::Prefs(dir / "prefs.json").getInt("a"), 2);
    EXPECT_EQ(log_, (std::vector<std::string>{"P paused", "P resumed", "P quit", "P destroy"}));
}

// SIGINT and SIGTERM end either loop as the window's close button does: the
// frame finishes, the objects hear the quit and the store is saved. The
// window runs on SDL's dummy driver here, which the game itself refuses.
TEST_F(AppTest, QuitSignalsEndTheRunAndSaveTheStore) {
    struct Case {
        const char* name;
        bool headless;
        int signal;
    };
    const Case kCases[] = {
        {"headless, SIGTERM", true, SIGTERM},
        {"headless, SIGINT", true, SIGINT},
        {"window, SIGTERM", false, SIGTERM},
        {"window, SIGINT", false, SIGINT},
    };
    // Raises the signal in its third frame.
    struct Raiser : Component {
        explicit Raiser(int s) : signal(s) {}
        void onUpdate(float) override {
            // raise() returns only after the handler has run, so the rest of this frame continues
            // with the quit already noted.
            if (++updates == 3)
                std::raise(signal);
        }
        int signal;
        int updates = 0;
    };
    // The fixture's App ends here, so the one built in each case is the only one alive.
    app_.reset();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        enginetest::TempDir dir;
        engine::Prefs prefs(dir / "prefs.json");
        engine::installPrefs(&prefs);
        engine::AppConfig config;
        config.headless = c.headless;
        config.quitOnSignals = true;
        config.frames = 600;  // a safety net: the signal ends the run long before
        {
            // The inner block ends this App before the preferences are uninstalled and before the
            // signal's action is looked at.
            App app(config);
            ASSERT_TRUE(app.ok());
            app.createObject("p").addComponent<Probe>("P");
            app.createObject("r").addComponent<Raiser>(c.signal);
            prefs.setInt("a", 7);
            EXPECT_EQ(app.run(), 0);
            // Seen in the next frame's input step, where a close click would be.
            EXPECT_EQ(app.time().frameCount, 4);
        }
        engine::installPrefs(nullptr);
        EXPECT_EQ(engine::Prefs(dir / "prefs.json").getInt("a"), 7);
        EXPECT_EQ(std::count(log_.begin(), log_.end(), "P quit"), 1);
        // The App gone, the signal has its default action again.
        struct sigaction now {};
        // With no new action given, sigaction only reports the current one.
        sigaction(c.signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// Only the game asks for a display; tests and headless runs draw off screen.
TEST_F(AppTest, AWindowNobodyCanSeeIsRefused) {
    app_.reset();
    engine::AppConfig config;
    config.requireDisplay = true;
    {
        App app(config);  // SDL's dummy driver, as every test runs
        EXPECT_FALSE(app.ok());
        EXPECT_EQ(app.startFailure(), App::StartFailure::NoDisplay);
    }
    // requireDisplay is still set, so this shows that a headless run needs no display even then.
    config.headless = true;
    App app(config);
    EXPECT_TRUE(app.ok());
    EXPECT_EQ(app.startFailure(), App::StartFailure::None);
}

// Each command waits for its turn in game time, so at a fixed frame rate a script gives the same
// events in the same frames.
TEST_F(AppTest, ScriptedInputPlaysAgainstGameTime) {
    Recorder r("r", log_);
    app_->addFrameListener(&r, 0);
    auto parsed = engine::parseInputScript(
        "wait 0.05\n"
        "tap 10 20\n"
        "key Escape\n"
        "drag 0 0 100 200 0.025\n"
        "press 1 2\nmove 3 4\nrelease 5 6\n"
        "quit\n");
    ASSERT_TRUE(parsed.ok());
    app_->setInputScript(parsed.commands);
    std::vector<std::string> input;
    int frame = 0;
    // Counts the steps that returned true; the step that carries out quit returns false and is not
    // counted. The limit of 100 ends the loop if the script never gets there.
    while (app_->step() && frame < 100)
        ++frame;
    // Keeps only the input lines, as the recorder also logs update, render and end in each frame.
    for (const auto& line : log_)
        if (line.find("update") == std::string::npos && line.find("render") == std::string::npos &&
            line.find(" end") == std::string::npos)
            input.push_back(line);
    app_->removeFrameListener(&r);

    // The drag lasts 0.025 s, which is 3 frames, so its moves lie at one third, two thirds and the
    // whole of the way: 33,66, then 66,133, then 100,200.
    EXPECT_EQ(input, (std::vector<std::string>{"r down 10,20", "r up 10,20", "r key Escape down",
                                               "r key Escape up", "r down 0,0", "r move 33,66",
                                               "r move 66,133", "r move 100,200", "r up 100,200",
                                               "r down 1,2", "r move 3,4", "r up 5,6"}));
    // The wait ends in frame 7 (the script starts at frame 1): tap, tap-up,
    // key and drag start, two drag moves, the last move with the release,
    // then the rest with quit in frame 13, which ends the run.
    EXPECT_EQ(frame, 12);
    EXPECT_TRUE(app_->quitRequested());
}

// The screenshot command has to hold back the tap until a frame has been drawn, or the picture
// would already show the effect of the press.
TEST_F(AppTest, AScriptedScreenshotShowsTheFrameBeforeTheNextCommand) {
    Recorder r("r", log_);
    app_->addFrameListener(&r, 0);
    enginetest::TempDir dir;
    const std::filesystem::path shot = dir / "shot.png";
    auto parsed = engine::parseInputScript("screenshot " + shot.string() + "\ntap 10 20\nquit\n");
    ASSERT_TRUE(parsed.ok());
    app_->setInputScript(parsed.commands);
    // The steps do the work; the loop ends at quit, or after 10 frames if quit never comes.
    for (int frame = 0; frame < 10 && app_->step(); ++frame) {
    }
    app_->removeFrameListener(&r);
    const auto firstRender = std::find(log_.begin(), log_.end(), "r render");
    const auto down = std::find(log_.begin(), log_.end(), "r down 10,20");
    ASSERT_NE(down, log_.end());
    // Both iterators point into the same log, so the smaller one is the earlier line.
    EXPECT_LT(firstRender, down) << "the press came before the picture";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(AppTest, ResizedWindowReportsItsNewSize) {
    app_->onWindowResized(100, 300);
    EXPECT_EQ(app_->pixelWidth(), 100);
    EXPECT_EQ(app_->pixelHeight(), 300);
    // Both sizes are ignored when one is zero, so the width of 100 from the call before stays.
    app_->onWindowResized(0, 300);  // a minimised window reports nothing usable
    EXPECT_EQ(app_->pixelWidth(), 100);
    // Drawing a frame must still work after the change of size.
    frames(1);
}

TEST_F(AppTest, TheAppsRendererComesWithATextCacheThatGoesBeforeIt) {
    ASSERT_TRUE(engine::hasRenderer());
    ASSERT_TRUE(engine::hasTextCache());
    engine::TextStyle style;
    style.size = 30;
    // A texture id of 0 would mean that no texture was made for the text.
    EXPECT_NE(engine::textCache().get("Tile Drop", style).id, 0u) << "texts draw";
    app_.reset();
    EXPECT_FALSE(engine::hasTextCache());
    EXPECT_FALSE(engine::hasRenderer());
}

// The limit counts whole frames: the object exists before run() starts, so it is updated in each
// of the five, and run() then returns 0 by itself.
TEST_F(AppTest, FrameLimitEndsTheRun) {
    engine::AppConfig config;
    config.headless = true;
    config.frames = 5;
    app_.reset();
    App app(config);
    int updates = 0;
    struct Counter : Component {
        int* n;
        explicit Counter(int* c) : n(c) {}
        void onUpdate(float) override { ++*n; }
    };
    app.createObject("c").addComponent<Counter>(&updates);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(updates, 5);
}

}  // namespace
