/*
 * Checks file handling on a real file system: whole-file replacement, removal, setting damaged
 * files aside, and the lookup of resource and data directories. Each test works in its own
 * temporary directory. Several set process-wide state, such as the clock, the log sink or a base
 * directory, and put it back before they end. The last test goes through fork() to get the id of a
 * process that no longer exists.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

// Returns the plain names in a directory, sorted because directory iteration has no defined order.
// Comparing the full list also reveals leftover temporary files.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FilesTest, AtomicWriteCreatesReplacesAndLeavesNoTemporaryFile) {
    enginetest::TempDir dir;
    // Neither "a" nor "b" exists yet, so the write has to create the parent directories as well.
    const fs::path file = dir.path() / "a" / "b" / "state.json";
    ASSERT_TRUE(engine::writeFileAtomic(file, "first"));
    EXPECT_EQ(engine::readFile(file), "first");
    // The explicit length of 7 keeps the zero byte inside the text. Without it the string would
    // end after "sec", and the test would say nothing about binary content.
    ASSERT_TRUE(engine::writeFileAtomic(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(engine::readFile(file), std::string("sec\0ond", 7));
    ASSERT_TRUE(engine::writeFileAtomic(file, ""));
    // An empty file reads as an empty text, which differs from the missing result that an absent
    // file gives.
    EXPECT_EQ(engine::readFile(file), "");
    EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{"state.json"});
}

TEST(FilesTest, FailedAtomicWriteKeepsTheOldFile) {
    enginetest::TempDir dir;
    const fs::path file = dir / "state.json";
    ASSERT_TRUE(engine::writeFileAtomic(file, "old"));
    // A directory where the file should be cannot be replaced by a rename.
    const fs::path blocked = dir / "blocked";
    // The inner directory makes "blocked" non-empty, so it cannot be replaced as an empty one
    // might be.
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(engine::writeFileAtomic(blocked, "new"));
    EXPECT_TRUE(fs::is_directory(blocked));
    // A parent that is a file cannot be created.
    EXPECT_FALSE(engine::writeFileAtomic(file / "child", "new"));
    EXPECT_EQ(engine::readFile(file), "old");
    // Both failed writes must also clean up after themselves: no temporary file may remain beside
    // the two expected names.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"blocked", "state.json"}));
}

TEST(FilesTest, RemoveFileSucceedsWhenTheFileIsGone) {
    enginetest::TempDir dir;
    ASSERT_TRUE(engine::writeFileAtomic(dir / "round.json", "{}"));
    EXPECT_TRUE(engine::removeFile(dir / "round.json"));
    EXPECT_FALSE(fs::exists(dir / "round.json"));
    // The aim is that the file does not exist afterwards, so a second removal succeeds too.
    EXPECT_TRUE(engine::removeFile(dir / "round.json"));  // already gone
    fs::create_directories(dir / "folder");
    // The refusal below is expected, so messages are swallowed meanwhile. setLogSink() returns the
    // previous sink, which is put back right after.
    auto old = engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    EXPECT_FALSE(engine::removeFile(dir / "folder"));  // not a file
    engine::setLogSink(old);
    EXPECT_TRUE(fs::exists(dir / "folder"));
}

TEST(FilesTest, ReadFileFailsForMissingFilesAndDirectories) {
    enginetest::TempDir dir;
    EXPECT_FALSE(engine::readFile(dir / "missing"));
    // A directory can be opened on some systems, so it needs its own check beside the missing
    // file.
    EXPECT_FALSE(engine::readFile(dir.path()));
}

TEST(FilesTest, KeepAsideNeverReplacesAnEarlierDamagedFile) {
    enginetest::TempDir dir;
    // The clock stands still, so both calls to keepAside() see the same millisecond. That forces a
    // clash of names, and the second call has to find another one.
    engine::ManualClock clock(1234);
    engine::installClock(&clock);
    const fs::path file = dir / "prefs.json";
    ASSERT_TRUE(engine::writeFileAtomic(file, "one"));
    const fs::path first = engine::keepAside(file);
    ASSERT_TRUE(engine::writeFileAtomic(file, "two"));
    const fs::path second = engine::keepAside(file);
    // The clock is a local object, so it is uninstalled before it goes out of scope.
    engine::installClock(nullptr);

    EXPECT_EQ(first.filename(), "prefs.json.bad-1234");
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::readFile(first), "one");
    EXPECT_EQ(engine::readFile(second), "two");
    // keepAside() moves the file and does not copy it, which leaves the original name free for a
    // new one.
    EXPECT_FALSE(fs::exists(file));
    // With no file to move the answer is an empty path, so callers can tell that nothing was kept.
    EXPECT_TRUE(engine::keepAside(file).empty());  // nothing left to move
}

TEST(FilesTest, ResourcesStayInsideTheResourceDirectory) {
    enginetest::TempDir dir;
    const fs::path res = dir / "res";
    ASSERT_TRUE(engine::writeFileAtomic(res / "tables" / "T.json", "[1]"));
    // Placed beside the resource directory, so the file does exist and a refusal below cannot be
    // explained by a missing file.
    ASSERT_TRUE(engine::writeFileAtomic(dir / "secret.txt", "no"));
    engine::setResDir(res);

    EXPECT_EQ(engine::readResourceText("tables/T.json"), "[1]");
    EXPECT_TRUE(engine::resourceExists("tables/T.json"));
    EXPECT_FALSE(engine::resourceExists("tables"));  // a directory is no resource

    struct Case {
        const char* path;
    };
    // The second path starts in a real subdirectory and only then climbs out, so checking just the
    // first part of a path would not catch it.
    const Case refused[] = {{"../secret.txt"}, {"tables/../../secret.txt"}, {""}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(engine::readResourceText(c.path));
        EXPECT_FALSE(engine::resourceExists(c.path));
    }
    // Joining an absolute path to a base with std::filesystem drops the base, so this form needs a
    // refusal of its own.
    const std::string absolute = (dir / "secret.txt").string();
    EXPECT_FALSE(engine::readResourceText(absolute));

    // Blanks and line breaks alone count as an empty file.
    ASSERT_TRUE(engine::writeFileAtomic(res / "blank.json", " \n\t"));
    const struct {
        const char* path;
        // Start of the expected message; an empty text marks the row that must succeed.
        const char* problem;
    } required[] = {{"tables/T.json", ""},
                    {"missing.json", "no such file in "},
                    {"blank.json", "the file is empty"},
                    {"../secret.txt", "no such file in "}};
    for (const auto& c : required) {
        SCOPED_TRACE(c.path);
        std::string problem;
        // !*c.problem is true exactly when the expected message is empty, that is, when a value is
        // due.
        EXPECT_EQ(engine::readRequiredResource(c.path, problem).has_value(), !*c.problem);
        // rfind() with position 0 matches only at the start. The rest of the message may vary,
        // since it goes on to name a directory that differs from run to run.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }
    engine::setResDir({});
}

TEST(FilesTest, DataDirectoryIsCreatedOnFirstUse) {
    enginetest::TempDir dir;
    engine::setDataDir(dir / "data" / "tiledrop");
    // dataDir() is the call that creates both missing levels; the path was only handed over
    // before.
    EXPECT_TRUE(fs::is_directory(engine::dataDir()));
    EXPECT_EQ(engine::dataDir(), dir / "data" / "tiledrop");
    engine::setDataDir({});
}

}  // namespace

namespace {

TEST(FilesTest, AWriteRemovesTemporariesLeftByKilledProcesses) {
    enginetest::TempDir dir;
    const fs::path file = dir / "prefs.json";
    // A process that has exited stands for one killed in the middle of a save.
    const pid_t gone = ::fork();
    // The child leaves through _exit(), so it neither runs the exit handlers nor flushes output
    // buffers copied from the test process.
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // The child has been waited for by now. Until then it would linger as a zombie whose id still
    // counts as existing, and it would look alive.
    const std::string dead = std::to_string(gone);
    const std::string mine = std::to_string(::getpid());
    // The names carry the target file, the process id and a number. Only the first may be deleted:
    // the second belongs to a running process, this one, and the third to a different target file.
    for (const std::string& name :
         {"prefs.json.tmp-" + dead + "-3", "prefs.json.tmp-" + mine + "-99",
          "other.json.tmp-" + dead + "-0"}) {
        // Written under a neutral name and then renamed, so the planted files have real content
        // without passing through a save of prefs.json.
        ASSERT_TRUE(engine::writeFileAtomic(dir / "scratch", "x"));
        fs::rename(dir / "scratch", dir / name);
    }
    ASSERT_TRUE(engine::writeFileAtomic(file, "new"));
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"other.json.tmp-" + dead + "-0", "prefs.json",
                                        "prefs.json.tmp-" + mine + "-99"}));
}

}  // namespace
