#pragma once
// A fixture for the shell's tests: a headless app whose frames also drive the
// UI root (timers, tweens, routines, input), a manual clock that moves with
// the frames, a settable HeadlessDevice, silent audio, recorded haptics, a
// fresh in-memory preference store behind the game's container, the shipped
// tables and packages, and a captured log. Every process-wide UI setting
// the shell changes is put back afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/GameModel.h"
#include "data/Language.h"
#include "data/TileDropGame.h"
#include "data/tables/Tables.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "sdk/Haptics.h"
#include "sdk/RecordingHaptics.h"
#include "shell/ViewControllerBase.h"
#include "support/LogCapture.h"
#include "support/UiDriver.h"
#include "ui/Factory.h"
#include "ui/RootFrameListener.h"
#include "ui/Settings.h"
#include "ui/Strings.h"

namespace shell::test {

class ShellTest : public ::testing::Test, public support::LogCapture {
protected:
    ShellTest() : ShellTest(support::UiDriver::Options{.render = false}) {}
    // With `render`, frames also draw into the driver's software surface, so
    // screenshots work (slower; for the tests that look).
    explicit ShellTest(bool render) : ShellTest(support::UiDriver::Options{.render = render}) {}
    explicit ShellTest(support::UiDriver::Options options) : ui(options) {}

    // 2024-03-01 10:00:00 UTC
    static constexpr std::int64_t kStartMs = 1'709'287'200'000;

    void SetUp() override {
        data::loadAllTables();  // the shipped tables; they stay for the process
        ui.clock().setMs(kStartMs);
        previousRandom_ = engine::installRandom(&random);
        previousPrefs_ = engine::installPrefs(&prefs);
        previousDevice_ = engine::installDevice(&device);
        previousAudio_ = engine::installAudio(&audio);
        previousHaptics_ = sdk::installHaptics(&haptics);
        installLogCapture();
        previousSettings_ = ui::settings();
        ui::strings().clear();
        data::TileDropGame::ResetForTests(&prefs);
        ViewControllerBase::SafeAreaHeight = 0;

        engine::AppConfig config;
        config.headless = true;
        // A small surface: frames render fast; the design stays 720 x 1280.
        config.windowWidth = 72;
        config.windowHeight = 128;
        config.windowSizeGiven = true;
        app = std::make_unique<engine::App>(config);
        app->addFrameListener(&frames_, 100);
    }

    void TearDown() override {
        app->removeFrameListener(&frames_);
        app.reset();
        ui::clearClasses();
        ui::strings().clear();
        ui::settings() = previousSettings_;
        data::TileDropGame::ResetForTests();
        removeLogCapture();
        sdk::installHaptics(previousHaptics_);
        engine::installAudio(previousAudio_);
        engine::installDevice(previousDevice_);
        engine::installPrefs(previousPrefs_);
        engine::installRandom(previousRandom_);
    }

    data::GameModel& model() { return data::TileDropGame::Instance().gameModel(); }

    // Frames of the app (and so of the UI), each 1 / device.fps of game time.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i)
            app->step();
    }
    // Frames until `seconds` of game time have passed.
    void wait(double seconds) {
        step(static_cast<int>(std::ceil(seconds * device.targetFrameRate() - 1e-6)));
    }
    double frameSec() const { return 1.0 / device.targetFrameRate(); }
    // Press and release at the object's centre, a frame apart.
    void tap(const ui::Object& o) {
        const engine::Vec2 p = ui.centerOf(o);
        ui.press(p);
        step();
        ui.release(p);
        step();
    }

    support::UiDriver ui;
    engine::Random random{4242};
    engine::Prefs prefs;
    engine::HeadlessDevice device;
    engine::SilentAudio audio;
    sdk::RecordingHaptics haptics;
    std::unique_ptr<engine::App> app;

private:
    ui::RootFrameListener frames_{ui.root()};
    engine::Random* previousRandom_ = nullptr;
    engine::Prefs* previousPrefs_ = nullptr;
    engine::Device* previousDevice_ = nullptr;
    engine::Audio* previousAudio_ = nullptr;
    sdk::Haptics* previousHaptics_ = nullptr;
    ui::Settings previousSettings_;
};

}  // namespace shell::test
