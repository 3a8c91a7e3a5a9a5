/*
 * Checks that the Prefs store keeps typed values across saves, tracks unsaved changes, and copes
 * with failed saves, damaged files and a killed process. Most tests write through one store in a
 * temporary folder and read back through a second one on the same path, so what is compared has
 * really been through the file. Damage is judged by the files left in the folder: a rejected file
 * is moved to a name containing ".bad-". Tests that provoke log lines swap the global log sink and
 * must put the old one back before they go on.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <random>

#include "TempDir.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

// Lists the files in dir that a store set aside as damaged; an empty result means that no load
// rejected its file.
std::vector<fs::path> keptAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".bad-") != std::string::npos)
            out.push_back(e.path());
    return out;
}

TEST(PrefsTest, ValuesKeepTheirTypesThroughASave) {
    enginetest::TempDir dir;
    const fs::path file = dir / "prefs.json";
    {
        // The inner scope ends the first store before the second one opens the file.
        engine::Prefs p(file);
        p.setInt("coins", -42);
        p.setInt("max", 2147483647);
        p.setFloat("volume", 0.1f);
        p.setFloat("big", 3.4e38f);
        // JSON numbers cannot express NaN or infinity, so these two need some other form in the
        // file.
        p.setFloat("nan", std::nanf(""));
        p.setFloat("inf", -INFINITY);
        p.setString("name", "héllo \"quoted\"\n");
        p.setString("empty", "");
        EXPECT_TRUE(p.dirty());
        ASSERT_TRUE(p.save());
        EXPECT_FALSE(p.dirty());
    }
    engine::Prefs p(file);
    EXPECT_EQ(p.getInt("coins"), -42);
    EXPECT_EQ(p.getInt("max"), 2147483647);
    // Compared exactly, not nearly: the saved text must carry enough digits to give back the same
    // float.
    EXPECT_EQ(p.getFloat("volume"), 0.1f);
    EXPECT_EQ(p.getFloat("big"), 3.4e38f);
    EXPECT_TRUE(std::isnan(p.getFloat("nan")));
    EXPECT_EQ(p.getFloat("inf"), -INFINITY);
    EXPECT_EQ(p.getString("name"), "héllo \"quoted\"\n");
    // A stored empty string must differ from a missing key, so the fallback "x" may not appear.
    EXPECT_TRUE(p.has("empty"));
    EXPECT_EQ(p.getString("empty", "x"), "");
    EXPECT_FALSE(p.dirty());
    EXPECT_TRUE(keptAside(dir.path()).empty());
}

TEST(PrefsTest, GettersFallBackForMissingKeysAndOtherTypes) {
    engine::Prefs p;
    p.setInt("n", 5);
    p.setString("s", "7");
    EXPECT_EQ(p.getInt("missing", 9), 9);
    EXPECT_EQ(p.getFloat("n", 1.5f), 1.5f);  // an int is not a float
    EXPECT_EQ(p.getInt("s", 3), 3);
    EXPECT_EQ(p.getString("n", "d"), "d");
    p.setFloat("n", 2.5f);  // a set replaces the type too
    EXPECT_EQ(p.getFloat("n"), 2.5f);
    EXPECT_EQ(p.getInt("n", -1), -1);
}

TEST(PrefsTest, DirtyOnlyWhenSomethingChanged) {
    enginetest::TempDir dir;
    engine::Prefs p(dir / "prefs.json");
    p.setInt("a", 1);
    ASSERT_TRUE(p.save());
    // Setting the value already held, or removing a key that is not there, must not ask for
    // another save.
    p.setInt("a", 1);
    EXPECT_FALSE(p.dirty());
    p.remove("missing");
    EXPECT_FALSE(p.dirty());
    p.remove("a");
    EXPECT_TRUE(p.dirty());
    EXPECT_FALSE(p.has("a"));
    ASSERT_TRUE(p.save());
    // "b" is never saved by itself; the save after removeAll writes a store without it, which the
    // last line confirms from the file.
    p.setString("b", "x");
    p.removeAll();
    EXPECT_TRUE(p.dirty());
    ASSERT_TRUE(p.save());
    EXPECT_FALSE(engine::Prefs(dir / "prefs.json").has("b"));
}

TEST(PrefsTest, FailedSaveKeepsValuesAndReportsFalse) {
    enginetest::TempDir dir;
    // The store's folder cannot be made: a file stands where it should be.
    ASSERT_TRUE(engine::writeFileAtomic(dir / "blocker", "x"));
    engine::Prefs p(dir / "blocker" / "prefs.json");
    p.setInt("a", 3);
    // Silences the log for the expected failure. The check on save is an EXPECT because an ASSERT
    // would leave the test before the old sink is restored.
    auto old = engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    EXPECT_FALSE(p.save());
    engine::setLogSink(old);
    // The store stays dirty, so a later save can still try to write the values.
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(p.getInt("a"), 3);
}

TEST(PrefsTest, DamagedFileIsKeptAsideAndDefaultsLoad) {
    struct Case {
        const char* name;
        std::string contents;
    };
    const std::string good = R"({"coins": {"int": 5}, "name": {"string": "abc"}})";
    // One bad part rejects the whole file. The truncated case keeps 24 of 48 characters, which
    // still hold a complete "coins" entry, yet "coins" must not load. The binary case passes its
    // length because the text starts with a zero byte. 1e300 fits a double but not a float, while
    // 1e999 fits neither.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"not json", "coins=5"},
        {"empty file", ""},
        {"binary", std::string("\0\xff\xfe{", 4)},
        {"an array", "[1, 2]"},
        {"entry without a type", R"({"coins": 5})"},
        {"unknown type", R"({"coins": {"long": 5}})"},
        {"int out of range", R"({"coins": {"int": 99999999999}})"},
        {"int with a fraction", R"({"coins": {"int": 2.5}})"},
        {"float beyond a float's range", R"({"coins": {"float": 1e300}})"},
        {"number too large for a double", R"({"coins": {"int": 1e999}})"},
        {"text that is not UTF-8", "{\"coins\": {\"string\": \"\xff\"}}"},
        {"wrong value type", R"({"coins": {"int": "5"}})"},
        {"unknown float text", R"({"coins": {"float": "many"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempDir dir;
        const fs::path file = dir / "prefs.json";
        ASSERT_TRUE(engine::writeFileAtomic(file, c.contents));
        std::vector<std::string> warnings;
        // The sink refers to the local warnings, so it must be taken out again before this pass of
        // the loop ends.
        auto old = engine::setLogSink(
            [&](engine::LogLevel level, std::string_view, std::string_view line) {
                if (level == engine::LogLevel::Warn)
                    warnings.emplace_back(line);
            });
        engine::Prefs p(file);
        engine::setLogSink(old);

        EXPECT_FALSE(p.has("coins"));
        EXPECT_EQ(p.getInt("coins", 11), 11);
        // Only loading runs under the sink, so this counts the warnings of one load.
        EXPECT_EQ(warnings.size(), 1u);
        auto aside = keptAside(dir.path());
        // An ASSERT, because aside[0] is read next.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::readFile(aside[0]), c.contents);  // kept as it was, for inspection
        // The damaged file is moved, not copied, which leaves the name free for the next save.
        EXPECT_FALSE(fs::exists(file));

        // The store works on, and its next save writes a good file.
        p.setInt("coins", 1);
        ASSERT_TRUE(p.save());
        EXPECT_EQ(engine::Prefs(file).getInt("coins"), 1);
    }
}

TEST(PrefsTest, TextsThatAreNotUtf8SaveWithTheirBadBytesReplaced) {
    enginetest::TempDir dir;
    const fs::path file = dir / "prefs.json";
    engine::Prefs p(file);
    p.setString("name",
                "ok\xff\xfe"
                " end");
    p.setInt("coins", 3);
    bool saved = false;
    // Keeps an exception apart from a plain false result, which the next line checks.
    ASSERT_NO_THROW(saved = p.save());
    EXPECT_TRUE(saved);
    engine::Prefs back(file);
    // The two bad bytes become two replacement characters (U+FFFD), each three bytes long in
    // UTF-8.
    EXPECT_EQ(back.getString("name"),
              "ok\xef\xbf\xbd\xef\xbf\xbd"
              " end");
    EXPECT_EQ(back.getInt("coins"), 3) << "the other values are kept";
    EXPECT_TRUE(keptAside(dir.path()).empty());
}

// A child writes and saves in a loop, reporting each finished save through a
// pipe; the parent kills it at a random point of a later save. Whatever the
// moment, the file must load cleanly and hold a state that was saved.
TEST(PrefsTest, SurvivesAKillAtAnyMoment) {
    enginetest::TempDir dir;
    const fs::path file = dir / "prefs.json";
    // The fixed seed repeats the number of saves awaited per round; the exact moment of the kill
    // still varies with scheduling.
    std::mt19937 rng(20240601);
    int lastSeen = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // Counting goes on from the last state found, so a round also starts from the file that
        // the previous killed child left.
        const int start = lastSeen;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // From here the child must leave only through _exit or the kill; returning would run
            // the rest of the test program a second time.
            engine::setLogLevel(engine::LogLevel::Off);
            engine::Prefs p(file);
            for (int i = start + 1;; ++i) {
                p.setInt("counter", i);
                // The other values all derive from the counter, so a file mixing two saves would
                // show. For i = 30 they are check 210, a payload of 30 x 40 + 1 = 1201 letters
                // "e", and ratio 10.
                p.setInt("check", i * 7);
                p.setString("payload", std::string(static_cast<std::size_t>(i % 97) * 40 + 1,
                                                   static_cast<char>('a' + i % 26)));
                p.setFloat("ratio", static_cast<float>(i) / 3.0f);
                if (!p.save())
                    ::_exit(3);
                // Sent only after save returned true, so a number that reaches the parent stands
                // for a finished save.
                if (::write(fds[1], &i, sizeof i) != sizeof i)
                    ::_exit(4);
            }
        }
        ::close(fds[1]);
        // Let a random number of saves complete, then kill during the next ones.
        const int saves = std::uniform_int_distribution<int>(1, 6)(rng);
        // The parent has closed its own write end, so if the child exits early, read returns 0 and
        // the assert fails instead of waiting forever.
        int reported = 0;
        for (int n = 0; n < saves; ++n)
            ASSERT_EQ(::read(fds[0], &reported, sizeof reported),
                      static_cast<ssize_t>(sizeof reported));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(fds[0]);
        // Proves the child was killed while still working; exit codes 3 and 4 would mean a failed
        // save or report.
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::Prefs p(file);
        const int counter = p.getInt("counter", -1);
        EXPECT_GE(counter, reported);  // every reported save, perhaps later ones
        EXPECT_EQ(p.getInt("check"), counter * 7);
        EXPECT_EQ(p.getString("payload"),
                  std::string(static_cast<std::size_t>(counter % 97) * 40 + 1,
                              static_cast<char>('a' + counter % 26)));
        EXPECT_EQ(p.getFloat("ratio"), static_cast<float>(counter) / 3.0f);
        // A half-written file would have been set aside on load.
        ASSERT_TRUE(keptAside(dir.path()).empty());
        lastSeen = counter;
    }
}

}  // namespace
