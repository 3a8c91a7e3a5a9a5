// Runs the built `tiledrop` executable the way a player or a script would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Image.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

using support::Child;
using support::EnvChanges;
using support::RunResult;
using support::runTiledrop;
using support::tiledrop;

class TiledropTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("tiledrop-app-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name) << text;
    }
    // A copy of the shipped resources under `name`, so one file can be damaged.
    std::string copyOfRes(const std::string& name) const {
        fs::remove_all(dir_ / name);
        fs::copy(TILEDROP_SOURCE_RES, dir_ / name, fs::copy_options::recursive);
        return path(name);
    }

    fs::path dir_;
};

TEST_F(TiledropTest, HeadlessRunOfFiveFramesExitsCleanly) {
    const RunResult r = runTiledrop({"--headless", "--frames", "5", "--data-dir", path("data")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Without --headless the game needs a display. Where SDL would fall back to
// drawing off screen, or cannot start its video at all, it stops and says how
// to run without one. (--frames only keeps a wrong run from going on forever.)
TEST_F(TiledropTest, NoDisplayStopsNamingHeadless) {
    struct Case {
        const char* name;
        EnvChanges env;
    };
    const Case cases[] = {
        {"SDL falls back to its off-screen driver",
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11,wayland,offscreen"}},
        {"the dummy driver", {"SDL_VIDEODRIVER=dummy"}},
        {"no video driver can start", {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = runTiledrop({"--frames", "30", "--data-dir", path("data")}, c.env);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    }
}

// Ctrl-C or a stop request ends the game as the close button does: the
// store is written and the exit code is 0.
TEST_F(TiledropTest, SignalsEndAHeadlessRunAndSaveTheStore) {
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(number));
        const fs::path data = dir_ / std::to_string(number);
        Child child({tiledrop(), "--headless", "--data-dir", data.string()});
        ASSERT_TRUE(child.started());
        ASSERT_TRUE(child.waitFor("app: scene ", std::chrono::seconds(60))) << child.err();
        child.signal(number);
        EXPECT_EQ(child.finish(std::chrono::seconds(60)), 0) << child.err();
        EXPECT_NE(child.err().find("quit on signal"), std::string::npos) << child.err();
        std::error_code ec;
        EXPECT_GT(fs::file_size(data / "prefs.json", ec), 2u) << ec.message();
    }
}

// Whether `program` is on the PATH.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0)
            return true;
        dirs = colon == std::string_view::npos ? "" : dirs.substr(colon + 1);
    }
    return false;
}

// The path a player takes: SDL's window on an X display (a virtual one),
// its renderer, input through the window's loop, a screenshot read back from
// the window's renderer.
TEST_F(TiledropTest, PlaysInAWindowOnAVirtualDisplay) {
    if (!onPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed (tools/deps installs it)";
    write("window.txt",
          "wait 0.5\ntap 360 900\nwait 0.3\nscreenshot " + path("window.png") + "\nquit\n");
    // The game's own time limit ends it with SIGTERM well before the test's,
    // so that xvfb-run still stops its display and cleans up after itself.
    Child child({"xvfb-run", "-a", "timeout", "--foreground", "-k", "10", "90", tiledrop(),
                 "--log-level", "debug", "--window", "450x975", "--data-dir", path("data"),
                 "--input-script", path("window.txt")},
                {"SDL_VIDEODRIVER",  // SDL picks the display, as for a player
                 // Memory errors are caught here as everywhere, leaks only by
                 // the headless runs: the system's GL driver and D-Bus keep
                 // memory until exit, and telling theirs apart needs slow
                 // unwinding, which deadlocks in the GL driver's shader compiler
                 // as soon as a screen draws pictures.
                 "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1", "LSAN_OPTIONS"});
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.finish(std::chrono::seconds(120)), 0) << child.err();
    EXPECT_NE(child.err().find("app: video driver x11"), std::string::npos) << child.err();

    const engine::Image shot = engine::Image::loadPng(path("window.png"));
    ASSERT_EQ(shot.width(), 450) << "the window's own pixels";
    ASSERT_EQ(shot.height(), 975);
    int drawn = 0;  // pixels that hold something other than an empty black
    for (int y = 0; y < shot.height(); y += 5) {
        for (int x = 0; x < shot.width(); x += 5) {
            const engine::Color c = shot.pixel(x, y);
            EXPECT_EQ(c.a, 255) << x << "," << y;
            drawn += c.r + c.g + c.b > 0;
        }
    }
    EXPECT_GT(drawn, 0) << "a blank screenshot";
}

TEST_F(TiledropTest, ScriptWithBadLinesExitsWithCodeTwoNamingEachLine) {
    write("bad.txt", "wait 0.1\ntap 10 20\ntap ten 20\nwait\nquit\n");
    const RunResult r =
        runTiledrop({"--headless", "--data-dir", path("data"), "--input-script", path("bad.txt")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("bad.txt:3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bad.txt:4:"), std::string::npos) << r.err;
}

TEST_F(TiledropTest, ScriptQuitsAndTakesAScreenshot) {
    write("ok.txt", "wait 0.1\ntap 360 640\nscreenshot " + path("shot.png") + "\nquit\n");
    const RunResult r =
        runTiledrop({"--headless", "--data-dir", path("data"), "--input-script", path("ok.txt")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(path("shot.png")));
}

TEST_F(TiledropTest, ADamagedTableStopsStartUpNamingFileRowAndField) {
    const std::string res = copyOfRes("res");
    write("res/tables/ItemData.json",
          R"([{"id": 1, "itemKind": 0}, {"id": 2, "itemKind": "swap"}])");
    const RunResult r =
        runTiledrop({"--headless", "--frames", "2", "--data-dir", path("data"), "--res-dir", res});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("ItemData.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("itemKind"), std::string::npos) << r.err;
}

// Reads a whole file ("" when missing).
std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Random bytes as a damaged disk or a wrong copy leaves them.
const std::string kRandomBytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);

// A broken install: every resource read at start-up, damaged in each way,
// stops the game with exit code 1 and a message naming the file.
TEST_F(TiledropTest, ABrokenResourceStopsStartUpNamingTheFile) {
    struct Case {
        const char* name;
        const char* file;                 // under res/
        std::optional<std::string> text;  // none: the file is removed
        std::vector<std::string> inError;
    };
    const Case cases[] = {
        {"truncated table",
         "tables/ShapeData.json",
         R"([{"id": 1, "resName": "Dot)",
         {"tables/ShapeData.json", "not valid JSON"}},
        {"random bytes",
         "tables/RoundData.json",
         kRandomBytes,
         {"tables/RoundData.json", "not valid JSON"}},
        {"empty table", "tables/MsgData.json", "", {"tables/MsgData.json", "empty"}},
        {"missing table",
         "tables/BadgeData.json",
         std::nullopt,
         {"tables/BadgeData.json", "no such file"}},
        {"table without rows",
         "tables/DailyTaskData.json",
         "[]",
         {"tables/DailyTaskData.json", "no rows"}},
        {"table that is an object",
         "tables/ActivityData.json",
         R"({"id": 1})",
         {"tables/ActivityData.json", "list of rows"}},
        {"number too large for a double",
         "tables/ShapeWeightData.json",
         R"([{"id": 1e999}])",
         {"tables/ShapeWeightData.json", "1e999"}},
        {"number out of range",
         "tables/WeeklyPrizeData.json",
         R"([{"id": 4294967296}])",
         {"tables/WeeklyPrizeData.json", "row 1", "'id'", "out of range"}},
        {"wrong type in a table",
         "tables/SkinExchangeData.json",
         R"([{"id": "one"}])",
         {"tables/SkinExchangeData.json", "row 1", "'id'"}},
        {"empty ads configuration", "tables/AdsConfig.json", "", {"tables/AdsConfig.json"}},
        {"missing ads configuration",
         "tables/AdsConfig.json",
         std::nullopt,
         {"tables/AdsConfig.json", "no such file"}},
        {"ads configuration of the wrong shape",
         "tables/AdsConfig.json",
         R"({"banner": {"android": [{"name": "inplay", "unitIds": "u"}]}})",
         {"tables/AdsConfig.json", "banner.android[0].unitIds"}},
        {"truncated shape component",
         "ui/Main/Dot1.json",
         R"({"width": 100, "height)",
         {"ui/Main/Dot1.json", "not valid JSON"}},
        {"shape cell data of the wrong type",
         "ui/Main/Dot1.json",
         R"({"width": 1, "height": 1, "children": [{"name": "cell00", "kind": "image",
             "src": "ui://Board/cell", "data": 0}]})",
         {"ui/Main/Dot1.json", "ui://Main/Dot1", "'cell00'", "field 'data'"}},
        {"missing shape component",
         "ui/Main/Dot1.json",
         std::nullopt,
         {"ui/Main/Dot1.json", "no such file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string res = copyOfRes("res");
        if (c.text)
            write(std::string("res/") + c.file, *c.text);
        else
            fs::remove(dir_ / "res" / c.file);
        const RunResult r = runTiledrop(
            {"--headless", "--frames", "2", "--data-dir", path("data"), "--res-dir", res});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const auto line = r.err.find("tiledrop: ");
        ASSERT_NE(line, std::string::npos) << r.err;
        for (const std::string& part : c.inError)
            EXPECT_NE(r.err.find(part, line), std::string::npos) << part << "\n" << r.err;
    }
}

// Files in the data directory are the player's: a damaged one never stops
// the game. It reads as defaults with one warning naming it, and a file the
// game writes itself is kept aside for inspection.
TEST_F(TiledropTest, DamagedDataFilesReadAsDefaultsWithOneWarning) {
    struct Case {
        const char* name;
        const char* file;  // in the data directory
        std::string text;
        bool keptAside;
    };
    const Case cases[] = {
        {"truncated preferences", "prefs.json", R"({"coins": {"int": 5}, "na)", true},
        {"random bytes as preferences", "prefs.json", kRandomBytes, true},
        {"empty preferences", "prefs.json", "", true},
        {"preferences as a list", "prefs.json", "[1, 2]", true},
        {"preference of the wrong type", "prefs.json", R"({"coins": {"int": "5"}})", true},
        {"preference out of range", "prefs.json", R"({"volume": {"float": 1e300}})", true},
        {"preference too large for a double", "prefs.json", R"({"coins": {"int": 1e999}})", true},
        {"truncated platform preferences", "platform-prefs.json", R"({"consent)", true},
        {"remote state of the wrong type", "remote-config-state.json", R"({"pending": "yes"})",
         true},
        {"remote state out of range", "remote-config-state.json", R"({"fetchTimeMs": 1e300})",
         true},
        {"remote state with a status out of range", "remote-config-state.json",
         R"({"lastFetchStatus": 12})", true},
        {"random bytes as remote state", "remote-config-state.json", kRandomBytes, true},
        {"empty remote state", "remote-config-state.json", "", true},
        {"remote server value out of range", "remote-config-server.json",
         R"({"interstitial_rounds": 1e300})", false},
        {"remote server value with a fraction", "remote-config-server.json",
         R"({"interstitial_rounds": 2.5})", false},
        {"truncated remote server", "remote-config-server.json", R"({"interstitial_ro)", false},
        {"random bytes as settings", "desktop-services.json", kRandomBytes, false},
        {"settings of the wrong shape", "desktop-services.json", R"(["ads.fill=error"])", false},
        {"unknown setting", "desktop-services.json", R"({"ads": {"colour": "red"}})", false},
        {"setting of the wrong type", "desktop-services.json", R"({"ads": {"fill": "maybe"}})",
         false},
        {"setting out of range", "desktop-services.json", R"({"ads": {"paidMicros": 1e300}})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir_ / "data";
        fs::remove_all(data);
        write(std::string("data/") + c.file, c.text);
        // A small picture: these runs look at the log and the files, not the screen.
        const RunResult r =
            runTiledrop({"--headless", "--frames", "300", "--window", "144x312", "--data-dir",
                         data.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("startup: ads start-up"), std::string::npos)
            << "the start-up ran through\n"
            << r.err;
        std::size_t warnings = 0;
        for (std::size_t at = r.err.find("[warn]"); at != std::string::npos;
             at = r.err.find("[warn]", at + 1)) {
            const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
            EXPECT_NE(line.find(c.file), std::string::npos)
                << "a warning about another file: " << line;
            ++warnings;
        }
        EXPECT_EQ(warnings, 1u) << r.err;
        bool aside = false;
        for (const auto& e : fs::directory_iterator(data))
            aside |= e.path().filename().string().rfind(std::string(c.file) + ".bad-", 0) == 0;
        EXPECT_EQ(aside, c.keptAside);
    }
}

TEST_F(TiledropTest, AnIntStoredForAnInstantReadsAsThatInt) {
    write("data/prefs.json", R"({"activityEndTime": {"int": 5}})");
    const RunResult r = runTiledrop({"--headless", "--frames", "5", "--data-dir", path("data")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("[warn]"), std::string::npos) << r.err;
}

TEST_F(TiledropTest, FirstSceneStartsThePlatformServicesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        const char* adsResult;
        const char* answer;  // what the consent form was answered
    };
    const Case cases[] = {
        {"consent required and accepted", {}, "ads start-up started", "accept"},
        {"the command line refuses",
         {"--service", "consent.answer=refuse"},
         "ads start-up refused by consent",
         "refuse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir_ / c.name;
        fs::create_directories(data);
        std::ofstream(data / "desktop-services.json")
            << R"({"consent": {"region": "required", "answer": "accept"}})";
        // A small picture: these runs look at the log, not the screen.
        std::vector<std::string> args = {"--headless", "--frames", "300", "--window", "144x312",
                                         "--data-dir", data.string()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const RunResult r = runTiledrop(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;

        // Analytics started and the first scene was reported.
        const std::string events = slurp(data / "analytics.jsonl");
        EXPECT_NE(events.find(R"("event":"screen_view")"), std::string::npos) << events;
        // Remote configuration ran, then the ads start-up after consent, then the loads.
        const auto analytics = r.err.find("startup: analytics started");
        const auto remote = r.err.find("startup: remote configuration ready");
        const auto ads = r.err.find(std::string("startup: ") + c.adsResult);
        ASSERT_NE(analytics, std::string::npos) << r.err;
        ASSERT_NE(remote, std::string::npos) << r.err;
        ASSERT_NE(ads, std::string::npos) << r.err;
        EXPECT_LT(analytics, remote);
        EXPECT_LT(remote, ads);
        EXPECT_TRUE(fs::exists(data / "remote-config-state.json"));
        EXPECT_NE(r.err.find(std::string("consent form answered: ") + c.answer), std::string::npos)
            << r.err;
        EXPECT_TRUE(fs::exists(data / "platform-prefs.json")) << "the choice is kept";
    }
}

TEST_F(TiledropTest, BadOptionsExitWithCodeTwo) {
    const RunResult unknown = runTiledrop({"--no-such-option"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("--no-such-option"), std::string::npos);
    EXPECT_EQ(runTiledrop({"--frames", "many"}).exitCode, 2);
    EXPECT_EQ(runTiledrop({"--service", "no-equals-sign"}).exitCode, 2);
    EXPECT_EQ(runTiledrop({"--help"}).exitCode, 0);
    // A service setting that names no key, or whose value does not read as
    // its type, is a bad option too, and the message names the key.
    struct Case {
        const char* assignment;
        const char* key;
    };
    const Case services[] = {{"foo=bar", "'foo'"},
                             {"ads.fill=maybe", "'ads.fill'"},
                             {"ads.paidMicros=lots", "'ads.paidMicros'"},
                             {"update.flexible=2", "'update.flexible'"}};
    for (const auto& c : services) {
        SCOPED_TRACE(c.assignment);
        const RunResult r = runTiledrop(
            {"--headless", "--frames", "2", "--data-dir", path("data"), "--service", c.assignment});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.key), std::string::npos) << r.err;
    }
    EXPECT_EQ(runTiledrop({"--headless", "--frames", "2", "--data-dir", path("data"), "--service",
                           "ads.fill=empty"})
                  .exitCode,
              0);
}

}  // namespace

// The start-up from the outside, in a region that needs a connection (the
// server says so from the first fetch on): a first run goes into the guided
// game; offline, the next run holds on the connection dialog, whose retry
// toasts and whose close brings it back; online again, it goes on. Arabic
// shows the dialog right to left in its own font. The screenshots are kept in
// the build directory to look at.
TEST_F(TiledropTest, TheStartupGateHoldsAnOfflinePlayerInARegionThatNeedsAConnection) {
    struct Language {
        const char* name;
        const char* locale;
        const char* language;
        bool fullOfflineRun;  // the 20-s wait, retry and close
    };
    const Language languages[] = {{"english", "en_US.UTF-8", "English", true},
                                  {"arabic", "ar_EG.UTF-8", "Arabic", false}};
    // Design units of the 720 x 1560 surface: the dialog's body is centred.
    const std::string retry = "tap 360 986\n", close = "tap 630 478\n";
    for (const auto& lang : languages) {
        SCOPED_TRACE(lang.name);
        const fs::path data = dir_ / lang.name;
        fs::create_directories(data);
        std::ofstream(data / "remote-config-server.json")
            << R"({"check_connect": 1, "check_connect_countries": ""})";
        const EnvChanges env = {std::string("LC_ALL=") + lang.locale, "LANG", "LC_MESSAGES"};
        const auto shot = [&](const std::string& step) {
            return std::string(TILEDROP_BINARY_DIR) + "/startup-" + lang.name + "-" + step + ".png";
        };
        const std::vector<std::string> common = {"--headless", "--window", "360x780",
                                                 "--log-level", "debug", "--data-dir",
                                                 data.string()};
        auto run = [&](std::vector<std::string> extra) {
            std::vector<std::string> args = common;
            args.insert(args.end(), extra.begin(), extra.end());
            return runTiledrop(args, env);
        };

        // 1. First run: nothing stored for the gate yet.
        write(std::string(lang.name) + "-first.txt", "wait 2\nquit\n");
        const RunResult first = run({"--input-script", path(std::string(lang.name) + "-first.txt")});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        EXPECT_NE(first.err.find(std::string("startup: language ") + lang.language),
                  std::string::npos);
        EXPECT_NE(first.err.find("app: scene ClassicPlay"), std::string::npos) << first.err;
        const std::string events = slurp(data / "analytics.jsonl");
        EXPECT_NE(events.find(R"("event":"screen_view")"), std::string::npos) << events;
        EXPECT_NE(events.find(R"("event":"tutorial_begin")"), std::string::npos) << events;
        const auto prefs = nlohmann::json::parse(slurp(data / "prefs.json"), nullptr, false);
        EXPECT_EQ(prefs.value("/checkConnect/int"_json_pointer, 0), 1) << prefs.dump();

        // 2. Offline: the dialog over the start-up screen.
        std::string script = "wait 2\nscreenshot " + shot("dialog") + "\n";
        if (lang.fullOfflineRun) {
            script += retry + "wait 0.3\nscreenshot " + shot("toast") + "\n" + "wait 1\n" + close +
                      "wait 1\nscreenshot " + shot("again") + "\nwait 20\n";
        }
        script += "quit\n";
        write(std::string(lang.name) + "-offline.txt", script);
        const RunResult offline =
            run({"--offline", "--input-script", path(std::string(lang.name) + "-offline.txt")});
        ASSERT_EQ(offline.exitCode, 0) << offline.err;
        EXPECT_NE(offline.err.find("startup: connection gate failed"), std::string::npos);
        EXPECT_EQ(offline.err.find("app: scene ClassicPlay"), std::string::npos) << "held";
        EXPECT_EQ(offline.err.find("app: scene Home"), std::string::npos) << "held";
        EXPECT_TRUE(fs::exists(shot("dialog")));
        if (lang.fullOfflineRun) {
            EXPECT_NE(offline.err.find("ui: toast for 1 s"), std::string::npos) << "retry toasts";
            std::size_t shown = 0;
            for (auto at = offline.err.find("startup: connection dialog shown");
                 at != std::string::npos;
                 at = offline.err.find("startup: connection dialog shown", at + 1))
                ++shown;
            EXPECT_EQ(shown, 2u) << "once, and again after the close";
            EXPECT_TRUE(fs::exists(shot("toast")));
            EXPECT_TRUE(fs::exists(shot("again")));

            // 3. Online again: it goes on.
            const RunResult online = run({"--input-script", path(std::string(lang.name) + "-first.txt")});
            ASSERT_EQ(online.exitCode, 0) << online.err;
            EXPECT_NE(online.err.find("app: scene ClassicPlay"), std::string::npos) << online.err;
        }
    }
}
