#include "ui/art/PictureAddress.h"

#include <gtest/gtest.h>

namespace ui::art {
namespace {

using Kind = Picture::Kind;

TEST(PictureAddress, ColourCodesMapBothWays) {
    // Colours count from 1. The list of bad values below includes 10, so raising kColorCount past
    // 9 makes the two loops contradict each other.
    for (int color = 1; color <= kColorCount; ++color) {
        SCOPED_TRACE(color);
        auto code = colorCode(color);
        // This has to be an ASSERT because the next line dereferences the optional. The size check
        // further down guards the index into the address in the same way.
        ASSERT_TRUE(code);
        EXPECT_EQ(colorFromCode(*code), color);
        const std::string address = colorAddress(color);
        ASSERT_GT(address.size(), kColorCodeIndex);
        EXPECT_EQ(address[kColorCodeIndex], *code);
        EXPECT_TRUE(isColorAddress(address));
        EXPECT_EQ(colorCodeOf(address), code);
        EXPECT_EQ(colorOf(address), color);
    }
    for (int bad : {0, -1, 10, 99}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(colorCode(bad));
        EXPECT_EQ(colorAddress(bad), "");
    }
    // In ASCII '/' and ':' sit directly before '0' and after '9', so they catch a digit range that
    // is one too wide. Failures print the number because a space or NUL would be unreadable.
    for (char bad : {'0', 'a', ':', '/', ' ', '\0'}) {
        EXPECT_FALSE(colorFromCode(bad)) << int(bad);
    }
}

struct RoundTrip {
    const char* address;
    // The meaning of the two numbers depends on the kind. For a block the colour comes first and
    // the skin set second, the reverse of the text: skin5_blk9 is {Block, 9, 5}.
    Picture picture;
};

// Each address must be in the exact form the builder produces, since the same string is both
// parsed and expected back. Rows such as sparkle8 pair a literal number with a constant, so
// changing the frame count fails here until the text is updated too.
const RoundTrip kRoundTrips[] = {
    {"ui://Art/blk1", {Kind::Block, 1, 0}},
    {"ui://Art/blk9", {Kind::Block, 9, 0}},
    {"ui://Art/skin1_blk4", {Kind::Block, 4, 1}},
    {"ui://Art/skin5_blk9", {Kind::Block, 9, 5}},
    {"ui://Art/block", {Kind::NeutralBlock, 0, 0}},
    {"ui://Art/gemblock", {Kind::GemBlock, 0, 0}},
    {"ui://Art/gem1", {Kind::Gem, 1, 0}},
    {"ui://Art/gem6", {Kind::Gem, 6, 0}},
    {"ui://Art/gem99", {Kind::Gem, 99, 0}},
    {"ui://Art/gembase", {Kind::GemBase, 0, 0}},
    {"ui://Art/hint", {Kind::HintMarker, 0, 0}},
    {"ui://Art/item_rotate", {Kind::Item, int(ItemIcon::Rotate), 0}},
    {"ui://Art/item_spinpoint", {Kind::Item, int(ItemIcon::SpinPoint), 0}},
    {"ui://Art/trophy_none", {Kind::Trophy, int(Grade::None), 0}},
    {"ui://Art/trophy_copper", {Kind::Trophy, int(Grade::Copper), 0}},
    {"ui://Art/chest1_closed", {Kind::Chest, 1, 0}},
    {"ui://Art/chest6_open", {Kind::Chest, 6, 1}},
    {"ui://Art/icon_hint", {Kind::Icon, int(Icon::Hint), 0}},
    {"ui://Art/icon_pause", {Kind::Icon, int(Icon::Pause), 0}},
    {"ui://Art/icon_skins", {Kind::Icon, int(Icon::Skins), 0}},
    {"ui://Art/icon_classic", {Kind::Icon, int(Icon::Classic), 0}},
    {"ui://Art/wheel_pointer", {Kind::WheelPointer, 0, 0}},
    {"ui://Art/illust1", {Kind::Illustration, 1, 0}},
    {"ui://Art/illust1234", {Kind::Illustration, 1234, 0}},
    {"ui://Art/illust7_p9", {Kind::IllustrationPiece, 7, 9}},
    {"ui://Art/medal12", {Kind::Medal, 12, 0}},
    {"ui://Art/badge1_default", {Kind::Badge, 1, int(BadgeGrade::Default)}},
    {"ui://Art/badge12_bronze", {Kind::Badge, 12, int(BadgeGrade::Bronze)}},
    {"ui://Art/skinprev1", {Kind::SkinPreview, 1, 0}},
    {"ui://Art/skinprev6", {Kind::SkinPreview, 6, 0}},
    {"ui://Art/sparkle1", {Kind::Sparkle, 1, 0}},
    {"ui://Art/sparkle8", {Kind::Sparkle, kSparkleFrames, 0}},
    {"ui://Art/goalclip1", {Kind::GoalClip, 1, 0}},
    {"ui://Art/goalclip10", {Kind::GoalClip, kGoalClipFrames, 0}},
};

TEST(PictureAddress, BuildAndParseRoundTrip) {
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE(c.address);
        auto parsed = parsePicture(c.address);
        ASSERT_TRUE(parsed);
        // Both directions are compared with the table and not just with each other, so a mistake
        // mirrored in parser and builder cannot cancel out.
        EXPECT_EQ(*parsed, c.picture);
        EXPECT_EQ(addressOf(c.picture), c.address);
    }
}

TEST(PictureAddress, RejectsMalformedAddresses) {
    // The prefix must match exactly, including case, and nothing may surround the address. Numbers
    // take no sign or leading zero and must lie in range; 99999999999 would overflow a 32-bit int.
    // Words belong to their own kind: copper is a trophy grade, so badge1_copper fails although
    // trophy_copper parses.
    const char* kBad[] = {
        "",
        "ui://Art/",
        "ui://Art",
        "ui://Main/blk1",
        "UI://Art/blk1",
        "ui://Art/blk0",
        "ui://Art/blk10",
        "ui://Art/blka",
        "ui://Art/blk",
        " ui://Art/blk1",
        "ui://Art/blk1 ",
        "ui://Art/skin0_blk1",
        "ui://Art/skin6_blk1",
        "ui://Art/skin1_blk0",
        "ui://Art/skin01_blk1",
        "ui://Art/skin1blk1",
        "ui://Art/gem0",
        "ui://Art/gem7",
        "ui://Art/gem98",
        "ui://Art/gem-1",
        "ui://Art/gem+1",
        "ui://Art/gem01",
        "ui://Art/chest0_open",
        "ui://Art/chest7_open",
        "ui://Art/chest1",
        "ui://Art/chest1_ajar",
        "ui://Art/illust0",
        "ui://Art/illust1_p0",
        "ui://Art/illust1_p10",
        "ui://Art/illust1_",
        "ui://Art/illust99999999999",
        "ui://Art/medal",
        "ui://Art/badge0_gold",
        "ui://Art/badge13_gold",
        "ui://Art/badge1_copper",
        "ui://Art/badge1",
        "ui://Art/skinprev0",
        "ui://Art/skinprev7",
        "ui://Art/item_hammer",
        "ui://Art/sparkle0",
        "ui://Art/sparkle9",
        "ui://Art/sparkle",
        "ui://Art/goalclip0",
        "ui://Art/goalclip11",
        "ui://Art/goalclip01",
        "ui://Art/../blk1",
        "ui://Art/blk1/../x",
    };
    for (const char* bad : kBad) {
        EXPECT_FALSE(parsePicture(bad)) << bad;
    }
}

TEST(PictureAddress, AddressOfOutOfRangeIsEmpty) {
    // Mostly values just outside a limit, in either number: chest 1 with state 2 fails because
    // only 0 (closed) and 1 (open) exist, and illustration pieces start at 1.
    const Picture kBad[] = {
        {Kind::Block, 0, 0},       {Kind::Block, 1, kSkinSetCount + 1},
        {Kind::Gem, 7, 0},         {Kind::Item, kItemIconCount, 0},
        {Kind::Trophy, 4, 0},      {Kind::Chest, 1, 2},
        {Kind::Badge, 1, 4},       {Kind::IllustrationPiece, 1, 0},
        {Kind::SkinPreview, 0, 0}, {Kind::Star, 0, 1},
    };
    for (const auto& p : kBad) {
        EXPECT_EQ(addressOf(p), "") << int(p.kind) << " " << p.a << " " << p.b;
    }
}

TEST(PictureAddress, OnlyDefaultColourAddressesAreColourAddresses) {
    EXPECT_FALSE(isColorAddress(neutralBlockAddress()));
    EXPECT_FALSE(isColorAddress(gemBlockAddress()));
    // A skinned block also ends in a colour digit, but it must not count as a colour address, or
    // the skin mapping could remap it a second time.
    EXPECT_FALSE(isColorAddress(skinBlockAddress(2, '3')));
    EXPECT_FALSE(isColorAddress(gemIconAddress(1)));
    EXPECT_FALSE(isColorAddress(""));
    EXPECT_FALSE(colorCodeOf(neutralBlockAddress()));
}

struct SkinCase {
    const char* name;
    std::string address;
    int skinId;
    std::string expected;
};

TEST(PictureAddress, SkinMapping) {
    const SkinCase kCases[] = {
        {"skin 0 keeps the default", colorAddress(3), 0, colorAddress(3)},
        {"skin 1 keeps the default", colorAddress(3), 1, colorAddress(3)},
        {"skin 2 uses set 1", colorAddress(3), 2, "ui://Art/skin1_blk3"},
        {"skin 3 uses set 2", colorAddress(7), 3, "ui://Art/skin2_blk7"},
        {"last skin", colorAddress(9), kSkinCount, "ui://Art/skin5_blk9"},
        {"neutral never remapped", neutralBlockAddress(), 3, neutralBlockAddress()},
        {"empty stays empty", "", 3, ""},
        {"gem block kept", gemBlockAddress(), 3, gemBlockAddress()},
        {"skinned kept", "ui://Art/skin1_blk3", 3, "ui://Art/skin1_blk3"},
        {"short foreign address kept", "ui://x", 3, "ui://x"},
        {"skin without a set keeps the default", colorAddress(3), kSkinCount + 1, colorAddress(3)},
        {"negative skin", colorAddress(3), -4, colorAddress(3)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(skinColorAddress(c.address, c.skinId), c.expected);
    }
}

TEST(PictureAddress, EveryMappedAddressParses) {
    for (int skin = 0; skin <= kSkinCount; ++skin) {
        for (int color = 1; color <= kColorCount; ++color) {
            const std::string mapped = skinColorAddress(colorAddress(color), skin);
            auto p = parsePicture(mapped);
            ASSERT_TRUE(p) << mapped;
            EXPECT_EQ(p->kind, Kind::Block);
            EXPECT_EQ(p->a, color);
            // Skins 0 and 1 both give set 0, the default look; from 2 on the set is the id minus
            // one, so skin 6 gives 5.
            EXPECT_EQ(p->b, skin >= 2 ? skin - 1 : 0);
        }
    }
}

TEST(PictureAddress, GemIcons) {
    EXPECT_EQ(gemIconAddress(0), "");
    EXPECT_EQ(gemIconAddress(-3), "");
    EXPECT_EQ(gemIconAddress(8), "");
    // Gem 99 is valid on its own, outside the run of 1 to 6, so a plain upper limit cannot replace
    // the range check.
    EXPECT_EQ(gemIconAddress(99), "ui://Art/gem99");
    EXPECT_EQ(gemIconAddress(2), "ui://Art/gem2");
}

TEST(PictureAddress, EffectClipsListEveryFrameInOrder) {
    const auto sparkle = sparkleFrames();
    ASSERT_EQ(sparkle.size(), std::size_t(kSparkleFrames));
    EXPECT_EQ(sparkle.front(), "ui://Art/sparkle1");
    EXPECT_EQ(sparkle.back(), sparkleFrameAddress(kSparkleFrames));
    const auto goal = goalClipFrames();
    ASSERT_EQ(goal.size(), std::size_t(kGoalClipFrames));
    // Frame numbers start at 1 but the list index at 0, so index 1 holds frame 2.
    EXPECT_EQ(goal[1], "ui://Art/goalclip2");
    EXPECT_EQ(goalClipFrameAddress(kGoalClipFrames + 1), "");
}

}  // namespace
}  // namespace ui::art
