#pragma once
// PictureAddress: the addresses of the game's generated pictures, defined once.
//
// Every generated picture lives in the UI package "Art" and is addressed like
// any package resource, "ui://Art/<item>". The item names are:
//
//   blk<c>                 block of colour code c ('1'-'9') in the default set.
//                          The code sits at character index 12 of the address
//                          ("ui://Art/blk" is 12 characters), where the board
//                          and the shape pieces read it.
//   skin<s>_blk<c>         block of colour code c in skin set s (1-5). Skin id
//                          n >= 2 shows set n - 1; skin ids 0 and 1 show blk<c>.
//   block                  the neutral block (shape prototypes, super shape);
//                          never remapped by a skin.
//   gemblock               the block shown under every gem, whatever the colour.
//   gem<k>                 gem icon of kind k: 1-6 or 99.
//   gembase                the plate under a gem on a tray piece.
//   shadow, highlight      a tray piece cell's drop shadow and its highlight.
//   hint                   the pulsing hint marker on a board cell.
//   preview, linelight     a board cell's preview and line-highlight overlays.
//   board                  the board background, 670 x 670, with 64 wells.
//   item_<kind>            item icon; kind is rotate, swap, super, package,
//                          skinpoint or spinpoint (ItemKind order).
//   star                   star.
//   trophy_<grade>         trophy cup; grade is gold, silver, copper or none.
//   chest<n>_closed        weekly prize chest of stage n (1-6), closed or
//   chest<n>_open          open.
//   hand                   the beginner guide's pointing hand.
//   panel, panel_dark      flat rounded panels.
//   button_<colour>        flat rounded buttons: green, blue, orange, grey.
//   icon_<name>            small icons: close, settings, home, lock, check,
//                          play, ad, album, hint, offline, sound, music,
//                          vibration, language, quit, restart, spin, skins,
//                          pause, tasks, challenge, classic.
//   shine                  the soft rays behind a lone reward, 192 x 192.
//   sparkle<n>             frame n (1-8) of the twinkle over a gem counter.
//   goalclip<n>            frame n (1-10) of the burst that closes a won
//                          round's goal.
//   bubble_arrow           a speech bubble's white pointer, tip down, 48 x 30;
//                          packages tint it to their bubble.
//   wheel, wheel_pointer   the spin wheel's eight sectors and its pointer.
//   illust<i>              adventure illustration i (any id >= 1), 480 x 480.
//   illust<i>_p<k>         piece k (1-9, row by row) of its 3 x 3 grid.
//   medal<i>               the medal of illustration i.
//   badge<m>_<grade>       month badge of month m (1-12); grade is default,
//                          gold, silver or bronze.
//   skinprev<n>            preview of block skin n (1-6).
//
// Numbers are plain decimals without sign or leading zeros. Anything else is
// not a picture address; parsing it gives none.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::art {

inline constexpr std::string_view kPackage = "Art";
inline constexpr std::string_view kPrefix = "ui://Art/";

inline constexpr int kColorCount = 9;
// RandomBlockColorUrl draws from 1 to this; colour 9 only comes from layouts.
inline constexpr int kRandomColorCount = 8;
inline constexpr std::size_t kColorCodeIndex = 12;
// Skin ids 1..kSkinCount exist; skin 1 is the default set.
inline constexpr int kSkinCount = 6;
inline constexpr int kSkinSetCount = kSkinCount - 1;
inline constexpr int kSpecialGemKind = 99;
inline constexpr int kOrdinaryGemKinds = 6;
inline constexpr int kChestStages = 6;
inline constexpr int kIllustrationPieces = 9;
inline constexpr int kMonths = 12;
// Illustrations the game ships (ids 1..this); any higher id is drawn too.
inline constexpr int kShippedIllustrations = 10;
inline constexpr int kMaxIllustrationId = 9999;
// Frames of the two effect clips, numbered from 1.
inline constexpr int kSparkleFrames = 8;
inline constexpr int kGoalClipFrames = 10;

// Values match ItemKind.
enum class ItemIcon {
    Rotate = 0,
    Swap = 1,
    SuperShape = 2,
    Package = 3,
    SkinPoint = 4,
    SpinPoint = 5
};
inline constexpr int kItemIconCount = 6;

// Values match TrophyGrade: a trophy cup's metal.
enum class Grade { None = 0, Gold = 1, Silver = 2, Copper = 3 };

// Month badges: the default picture, then the grades (bronze is Copper).
enum class BadgeGrade { Default = 0, Gold = 1, Silver = 2, Bronze = 3 };

enum class Icon {
    Close,
    Settings,
    Home,
    Lock,
    Check,
    Play,
    Ad,
    Album,
    Hint,
    Offline,
    Sound,
    Music,
    Vibration,
    Language,
    Quit,
    Restart,
    Spin,
    Skins,
    Pause,
    Tasks,
    Challenge,
    Classic
};
inline constexpr int kIconCount = 22;

enum class PanelStyle { Light = 0, Dark = 1 };
enum class ButtonStyle { Green = 0, Blue = 1, Orange = 2, Grey = 3 };

// One picture, parsed. `a` and `b` carry the numbers of the kind (see each).
struct Picture {
    enum class Kind {
        Block,  // a = colour 1-9, b = skin set 0 (default) to kSkinSetCount
        NeutralBlock,
        GemBlock,
        Gem,  // a = gem kind
        GemBase,
        Shadow,
        Highlight,
        HintMarker,
        Preview,
        LineLight,
        Board,
        Item,  // a = ItemIcon
        Star,
        Trophy,  // a = Grade
        Chest,   // a = stage, b = 1 when open
        Hand,
        Panel,   // a = PanelStyle
        Button,  // a = ButtonStyle
        Icon,    // a = Icon
        Wheel,
        WheelPointer,
        Illustration,       // a = illustration id
        IllustrationPiece,  // a = illustration id, b = piece 1-9
        Medal,              // a = illustration id
        Badge,              // a = month, b = BadgeGrade
        SkinPreview,        // a = skin id
        Shine,
        Sparkle,   // a = frame 1-kSparkleFrames
        GoalClip,  // a = frame 1-kGoalClipFrames
        BubbleArrow,
    };
    Kind kind = Kind::NeutralBlock;
    int a = 0;
    int b = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

// The picture an address names, or none for anything malformed.
std::optional<Picture> parsePicture(std::string_view address);
// The address of a picture; empty when its numbers are out of range.
std::string addressOf(const Picture& picture);

// Colour codes: '1'..'9' for colours 1..9.
std::optional<char> colorCode(int color);
std::optional<int> colorFromCode(char code);

// "ui://Art/blk<c>" of colour 1-9; empty otherwise.
std::string colorAddress(int color);
// True for a default-set colour address: what cells and pieces store.
bool isColorAddress(std::string_view address);
// The colour code at index 12 of a colour address; none for anything else.
std::optional<char> colorCodeOf(std::string_view address);
// The colour 1-9 of a colour address; none for anything else.
std::optional<int> colorOf(std::string_view address);

std::string neutralBlockAddress();
std::string gemBlockAddress();
bool isNeutralBlockAddress(std::string_view address);
// Skin set 1-kSkinSetCount and colour code '1'-'9'; empty otherwise.
std::string skinBlockAddress(int set, char code);

// The picture a cell or piece shows for `address` under skin `skinId`: a
// colour address becomes skin<skinId - 1>_blk<code> when skinId >= 2; every
// other address (empty, neutral, gem block, already skinned, foreign) and
// every skin without a picture set of its own keeps the address unchanged.
std::string skinColorAddress(std::string_view address, int skinId);

// Gem icon of kind 1-6 or 99; empty for 0 and below (no picture) and other kinds.
std::string gemIconAddress(int kind);
bool isGemKind(int kind);

std::string itemIconAddress(ItemIcon item);
std::string trophyAddress(Grade grade);
std::string chestAddress(int stage, bool open);
std::string iconAddress(Icon icon);
std::string illustrationAddress(int id);
// Piece 1-9 of illustration `id`, counted row by row from the top left.
std::string illustrationPieceAddress(int id, int piece);
std::string medalAddress(int id);
std::string badgeAddress(int month, BadgeGrade grade);
std::string skinPreviewAddress(int skinId);
// Frame 1-kSparkleFrames of the sparkle and 1-kGoalClipFrames of the goal
// burst; empty out of range.
std::string sparkleFrameAddress(int frame);
std::string goalClipFrameAddress(int frame);
// Every frame of each clip, in playing order.
std::vector<std::string> sparkleFrames();
std::vector<std::string> goalClipFrames();

}  // namespace ui::art
