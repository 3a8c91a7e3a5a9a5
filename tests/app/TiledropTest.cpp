// Runs the built `tiledrop` executable the way a player or a script would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        std::ofstream(dir_ / name) << text;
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
    fs::create_directories(dir_ / "res" / "tables");
    write("res/tables/ItemData.json",
          R"([{"id": 1, "itemKind": 0}, {"id": 2, "itemKind": "swap"}])");
    const RunResult r = runTiledrop(
        {"--headless", "--frames", "2", "--data-dir", path("data"), "--res-dir", path("res")});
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
}

}  // namespace
