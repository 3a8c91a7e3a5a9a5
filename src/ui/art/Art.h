#pragma once
// Art: draws the game's pictures from their addresses; there are no art files.
//
// generatePicture is pure: the same address always gives the same pixels, it
// needs no SDL and no engine service, and it may be called from any thread.
// The UI toolkit's loader asks it for every "ui://Art/..." address.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "ui/art/PictureAddress.h"

namespace ui::art {

// Pixel sizes of the pictures (board cells are 80 units).
inline constexpr int kBlockSize = 80;
inline constexpr int kGemSize = 64;
inline constexpr int kGemBaseSize = 56;
inline constexpr int kHighlightSize = 82;
inline constexpr int kHintSize = 75;
inline constexpr int kBoardSize = 670;
inline constexpr int kIconSize = 96;
inline constexpr int kIllustrationSize = 480;
inline constexpr int kPieceSize = kIllustrationSize / 3;
inline constexpr int kMedalSize = 160;
inline constexpr int kBadgeSize = 160;
inline constexpr int kSkinPreviewSize = 200;
inline constexpr int kPanelWidth = 560, kPanelHeight = 400;
inline constexpr int kButtonWidth = 280, kButtonHeight = 100;
inline constexpr int kWheelSize = 480;
inline constexpr int kShineSize = 192;
inline constexpr int kBubbleArrowWidth = 48, kBubbleArrowHeight = 30;
inline constexpr int kWheelPointerWidth = 72, kWheelPointerHeight = 96;
inline constexpr int kSparkleSize = 128;
inline constexpr int kGoalClipSize = 360;

// The picture at `address`; none when the address names no picture.
std::optional<engine::Image> generatePicture(std::string_view address);
std::optional<engine::Image> generatePicture(const Picture& picture);

// Width and height of the picture; (0, 0) for none.
struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};
PictureSize pictureSize(const Picture& picture);

// Every address the game ships, in a fixed order: for pre-generation and tests.
const std::vector<std::string>& shippedAddresses();

}  // namespace ui::art
