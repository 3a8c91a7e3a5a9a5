/*
 * Covers the facts a game asks of its host: language and region from a locale name, which links
 * may be opened, whether the screen has the shape of a phone, and the desktop settings. The first
 * two come from free functions checked by table. The rest goes through HeadlessDevice, whose
 * fields a test sets directly, and DesktopDevice, which asks a callback for the window size.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceTest, LocaleGivesLanguageAndRegion) {
    struct Case {
        const char* locale;
        const char* language;
        const char* region;
    };
    // Encoding and modifier suffixes are dropped before matching. For Chinese the region picks the
    // script, and without a region the plain name is used. A language outside the known set gives
    // "Unknown" but keeps its region, while an empty name, "C" and "POSIX" count as English.
    const Case cases[] = {
        {"en_US.UTF-8", "English", "US"},
        {"de_AT", "German", "AT"},
        {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
        {"zh_TW.UTF-8", "ChineseTraditional", "TW"},
        {"zh_HK", "ChineseTraditional", "HK"},
        {"zh", "Chinese", ""},
        {"pt_BR.utf8@euro", "Portuguese", "BR"},
        {"ar_EG", "Arabic", "EG"},
        {"in_ID", "Indonesian", "ID"},
        {"it_IT.UTF-8", "Unknown", "IT"},
        {"C", "English", ""},
        {"POSIX", "English", ""},
        {"C.UTF-8", "English", ""},
        {"", "English", ""},
        {"fr_fr", "French", "FR"},
        {"es_419", "Spanish", ""},  // a numeric area is no two-letter region
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto f = engine::localeFacts(c.locale);
        EXPECT_EQ(f.language, c.language);
        EXPECT_EQ(f.region, c.region);
    }
}

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched without regard to case and something must follow it. Spaces and line
    // breaks are refused anywhere, also in front, while an escaped space such as %20 passes.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"https://example.org/a%20b?q=1&r=2", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::isOpenableUrl(c.url), c.ok);
    }
    engine::HeadlessDevice d;
    EXPECT_TRUE(d.openUrl("https://example.org"));
    EXPECT_FALSE(d.openUrl("file:///x"));
    // Only the accepted address is recorded; the refused one leaves no trace in the list.
    EXPECT_EQ(d.openedUrls, std::vector<std::string>{"https://example.org"});
}

TEST(DeviceTest, PhoneShapeIsNarrowPortrait) {
    struct Case {
        int w, h;
        bool phone;
    };
    // The rows bracket the limit on width divided by height: 56/100 = 0.56 is a phone, 1080/1920 =
    // 0.5625 is not. A size of 0 x 0 must answer false rather than divide by zero.
    const Case cases[] = {{450, 975, true},    {1080, 2340, true}, {56, 100, true},
                          {1080, 1920, false}, {57, 100, false},   {1920, 1080, false},
                          {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::HeadlessDevice d;
        d.widthPx = c.w;
        d.heightPx = c.h;
        EXPECT_EQ(d.isPhone(), c.phone);
    }
}

TEST(DeviceTest, DesktopFactsFollowTheWindowAndTheSettings) {
    // The size callback captures these by reference, so assigning to them later acts like resizing
    // the window.
    int w = 450, h = 975;
    engine::DesktopDevice d(
        [&](int& ow, int& oh) {
            ow = w;
            oh = h;
        },
        {});
    EXPECT_EQ(d.screenHeightPx(), 975);
    EXPECT_EQ(d.safeAreaTopPx(), 975);  // nothing covers the top of a window
    w = 800;
    h = 600;
    // 800 / 600 is about 1.33, so the answer follows the new size: the device asks the callback
    // again and does not keep the first result.
    EXPECT_FALSE(d.isPhone());
    EXPECT_EQ(d.apiLevel(), -1);
    EXPECT_EQ(d.productName(), "Tile Drop");
    EXPECT_GT(d.versionCode(), 0);
    EXPECT_TRUE(d.isConnected());
    d.setConnected(false);
    EXPECT_FALSE(d.isConnected());
    d.setTargetFrameRate(120);
    // A rate of zero leaves the earlier setting in place, so 120 is still read back.
    d.setTargetFrameRate(0);  // ignored
    EXPECT_EQ(d.targetFrameRate(), 120);
    EXPECT_FALSE(d.openUrl("ftp://example.org"));
    EXPECT_FALSE(d.restart());  // no command line to run again
}

}  // namespace
