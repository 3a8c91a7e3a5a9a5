// Runs the built `tiledrop` executable the way a player or a script would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string err;
};

// Starts tiledrop with `args` and its stderr in a pipe; waits for it to end.
RunResult runTiledrop(std::vector<std::string> args) {
    const std::string exe = std::string(TILEDROP_BINARY_DIR) + "/tiledrop";
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    RunResult run;
    if (rc != 0) {
        ::close(fds[0]);
        return run;
    }
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        run.err.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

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

TEST_F(TiledropTest, ScriptWithABadLineExitsNonZeroNamingTheLine) {
    write("bad.txt", "wait 0.1\ntap 10 20\ntap ten 20\nquit\n");
    const RunResult r =
        runTiledrop({"--headless", "--data-dir", path("data"), "--input-script", path("bad.txt")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("bad.txt:3:"), std::string::npos) << r.err;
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
        const RunResult r =
            runTiledrop({"--headless", "--frames", "300", "--data-dir", data.string()});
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
        std::vector<std::string> args = {"--headless", "--frames", "300", "--data-dir",
                                         data.string()};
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
