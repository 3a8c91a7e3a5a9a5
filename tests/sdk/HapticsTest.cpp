/*
 * Checks that the pop, peek and nope presets reach whichever helper is installed, with their
 * durations.
 */
#include "sdk/Haptics.h"

#include <gtest/gtest.h>

#include "sdk/RecordingHaptics.h"

namespace sdk {
namespace {

using std::chrono::milliseconds;

// Puts the earlier helper back when the scope ends, even if an ASSERT returns early. Declare it
// after the recorder, so that it goes first and haptics() is not left pointing at a destroyed one.
struct Installed {
    explicit Installed(Haptics* h) : previous(installHaptics(h)) {}
    ~Installed() { installHaptics(previous); }
    Haptics* previous;
};

TEST(Haptics, PresetsReachTheInstalledHelper) {
    RecordingHaptics rec;
    Installed guard(&rec);
    haptics().pop();
    haptics().peek();
    haptics().nope();
    ASSERT_EQ(rec.calls.size(), 3u);
    EXPECT_EQ(rec.calls[0].kind, RecordingHaptics::Kind::Vibrate);
    EXPECT_EQ(rec.calls[0].times, std::vector<milliseconds>{milliseconds(50)});
    EXPECT_EQ(rec.calls[1].times, std::vector<milliseconds>{milliseconds(100)});
    EXPECT_EQ(rec.calls[2].kind, RecordingHaptics::Kind::Pattern);
    EXPECT_EQ(rec.calls[2].times, Haptics::kNopePattern);
}

TEST(Haptics, UninstallingRestoresTheDesktopHelper) {
    RecordingHaptics rec;
    {
        Installed guard(&rec);
        EXPECT_EQ(&haptics(), &rec);
    }
    EXPECT_NE(&haptics(), &rec);
    haptics().vibrate(milliseconds(1));  // the desktop helper only logs
    EXPECT_TRUE(rec.calls.empty());
}

}  // namespace
}  // namespace sdk
