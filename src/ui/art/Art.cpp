/*
 * Turns a picture address, or its parsed form, into pixels by picking the draw function for its
 * kind, and tells the pixel size of a kind without drawing it. An address is first parsed to a
 * Picture; both overloads then meet in one switch that runs only after addressOf has accepted the
 * numbers. The same addressOf, mostly through small helpers, builds the list of shipped addresses,
 * so naming, checking and drawing share one set of ranges.
 */
#include "ui/art/Art.h"

#include "ui/art/internal/Drawers.h"

namespace ui::art {

namespace {

using Kind = Picture::Kind;

}  // namespace

// Looks at the kind alone: a and b are not checked, so a Picture that generatePicture refuses
// still gets the size of its kind.
PictureSize pictureSize(const Picture& p) {
    switch (p.kind) {
        case Kind::Block:
        case Kind::NeutralBlock:
        case Kind::GemBlock:
        case Kind::Shadow:
        case Kind::Preview:
        case Kind::LineLight:
            return {kBlockSize, kBlockSize};
        case Kind::Gem:
            return {kGemSize, kGemSize};
        case Kind::GemBase:
            return {kGemBaseSize, kGemBaseSize};
        case Kind::Highlight:
            return {kHighlightSize, kHighlightSize};
        case Kind::HintMarker:
            return {kHintSize, kHintSize};
        case Kind::Board:
            return {kBoardSize, kBoardSize};
        case Kind::Item:
        case Kind::Star:
        case Kind::Trophy:
        case Kind::Chest:
        case Kind::Hand:
        case Kind::Icon:
            return {kIconSize, kIconSize};
        case Kind::Panel:
            return {kPanelWidth, kPanelHeight};
        case Kind::Button:
            return {kButtonWidth, kButtonHeight};
        case Kind::Wheel:
            return {kWheelSize, kWheelSize};
        case Kind::WheelPointer:
            return {kWheelPointerWidth, kWheelPointerHeight};
        case Kind::Illustration:
            return {kIllustrationSize, kIllustrationSize};
        case Kind::IllustrationPiece:
            return {kPieceSize, kPieceSize};
        case Kind::Medal:
            return {kMedalSize, kMedalSize};
        case Kind::Badge:
            return {kBadgeSize, kBadgeSize};
        case Kind::SkinPreview:
            return {kSkinPreviewSize, kSkinPreviewSize};
        case Kind::Shine:
            return {kShineSize, kShineSize};
        case Kind::Sparkle:
            return {kSparkleSize, kSparkleSize};
        case Kind::GoalClip:
            return {kGoalClipSize, kGoalClipSize};
        case Kind::BubbleArrow:
            return {kBubbleArrowWidth, kBubbleArrowHeight};
    }
    // Reached only when kind holds a value that matches no case; the result is then 0 by 0.
    return {};
}

std::optional<engine::Image> generatePicture(std::string_view address) {
    auto picture = parsePicture(address);
    if (!picture) {
        return std::nullopt;
    }
    return generatePicture(*picture);
}

std::optional<engine::Image> generatePicture(const Picture& p) {
    // A picture with numbers out of range has no address and is not drawn.
    if (addressOf(p).empty()) {
        return std::nullopt;
    }
    using namespace detail;
    switch (p.kind) {
        case Kind::Block:
            return drawBlock(p.a, p.b);
        case Kind::NeutralBlock:
            return drawNeutralBlock();
        case Kind::GemBlock:
            return drawGemBlock();
        case Kind::Gem:
            return drawGem(p.a);
        case Kind::GemBase:
            return drawGemBase();
        case Kind::Shadow:
            return drawShadow();
        case Kind::Highlight:
            return drawHighlight();
        case Kind::HintMarker:
            return drawHintMarker();
        case Kind::Preview:
            return drawPreview();
        case Kind::LineLight:
            return drawLineLight();
        case Kind::Board:
            return drawBoard();
        case Kind::Item:
            return drawItem(ItemIcon(p.a));
        case Kind::Star:
            return drawStar();
        case Kind::Trophy:
            return drawTrophy(Grade(p.a));
        case Kind::Chest:
            // For a chest, a is the stage and b is 0 for closed or 1 for open.
            return drawChest(p.a, p.b != 0);
        case Kind::Hand:
            return drawHand();
        case Kind::Panel:
            return drawPanel(PanelStyle(p.a));
        case Kind::Button:
            return drawButton(ButtonStyle(p.a));
        case Kind::Icon:
            return drawIcon(Icon(p.a));
        case Kind::Wheel:
            return drawWheel();
        case Kind::WheelPointer:
            return drawWheelPointer();
        case Kind::Illustration:
            return drawIllustration(p.a);
        case Kind::IllustrationPiece:
            return drawIllustrationPiece(p.a, p.b);
        case Kind::Medal:
            return drawMedal(p.a);
        case Kind::Badge:
            return drawBadge(p.a, BadgeGrade(p.b));
        case Kind::SkinPreview:
            return drawSkinPreview(p.a);
        case Kind::Shine:
            return drawShine();
        case Kind::Sparkle:
            return drawSparkle(p.a);
        case Kind::GoalClip:
            return drawGoalClip(p.a);
        case Kind::BubbleArrow:
            return drawBubbleArrow();
    }
    return std::nullopt;
}

const std::vector<std::string>& shippedAddresses() {
    // Built on the first call and kept for the life of the process; the language makes this
    // initialisation run once even when threads call together. Later calls return a reference to
    // the same vector.
    static const std::vector<std::string> kAll = [] {
        std::vector<std::string> all;
        // Set 0 stands for the plain colour blocks; sets from 1 up give the skin blocks, whose
        // address carries both set and colour.
        for (int set = 0; set <= kSkinSetCount; ++set) {
            for (int color = 1; color <= kColorCount; ++color) {
                all.push_back(addressOf(Picture{Kind::Block, color, set}));
            }
        }
        // Each of these kinds has a single row in the fixed name table, with a = 0, so zeros are
        // the right numbers. A kind that takes a number would yield an empty string here.
        for (Kind k : {Kind::NeutralBlock, Kind::GemBlock, Kind::GemBase, Kind::Shadow,
                       Kind::Highlight, Kind::HintMarker, Kind::Preview, Kind::LineLight,
                       Kind::Board, Kind::Star, Kind::Hand, Kind::Wheel, Kind::WheelPointer,
                       Kind::Shine, Kind::BubbleArrow}) {
            all.push_back(addressOf(Picture{k, 0, 0}));
        }
        for (int kind = 1; kind <= kOrdinaryGemKinds; ++kind) {
            all.push_back(gemIconAddress(kind));
        }
        // Added apart from the loop because isGemKind accepts this kind by its own test, not as
        // part of the run from 1.
        all.push_back(gemIconAddress(kSpecialGemKind));
        // Counts through the enum by value, so the values must run from 0 without gaps; one with
        // no row in the fixed name table would put an empty string in the list.
        for (int i = 0; i < kItemIconCount; ++i) {
            all.push_back(itemIconAddress(ItemIcon(i)));
        }
        for (Grade g : {Grade::Gold, Grade::Silver, Grade::Copper, Grade::None}) {
            all.push_back(trophyAddress(g));
        }
        for (int stage = 1; stage <= kChestStages; ++stage) {
            all.push_back(chestAddress(stage, false));
            all.push_back(chestAddress(stage, true));
        }
        for (int style = 0; style < 2; ++style) {
            all.push_back(addressOf(Picture{Kind::Panel, style, 0}));
        }
        // The bound is a literal: styles 0 to 3 are listed, and a style numbered 4 or more would
        // be left out until it is raised.
        for (int style = 0; style < 4; ++style) {
            all.push_back(addressOf(Picture{Kind::Button, style, 0}));
        }
        for (int i = 0; i < kIconCount; ++i) {
            all.push_back(iconAddress(Icon(i)));
        }
        // Entries are grouped by illustration: the whole picture, then its pieces from 1, then its
        // medal, before the next id begins.
        for (int id = 1; id <= kShippedIllustrations; ++id) {
            all.push_back(illustrationAddress(id));
            for (int piece = 1; piece <= kIllustrationPieces; ++piece) {
                all.push_back(illustrationPieceAddress(id, piece));
            }
            all.push_back(medalAddress(id));
        }
        for (int month = 1; month <= kMonths; ++month) {
            for (int g = 0; g < 4; ++g) {
                all.push_back(badgeAddress(month, BadgeGrade(g)));
            }
        }
        for (int skin = 1; skin <= kSkinCount; ++skin) {
            all.push_back(skinPreviewAddress(skin));
        }
        // The frame list is a temporary that lives until the loop ends, so its strings can be
        // moved out instead of copied.
        for (auto& frame : sparkleFrames()) {
            all.push_back(std::move(frame));
        }
        for (auto& frame : goalClipFrames()) {
            all.push_back(std::move(frame));
        }
        return all;
    }();
    return kAll;
}

}  // namespace ui::art
