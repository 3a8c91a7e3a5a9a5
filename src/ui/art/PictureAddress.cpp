/*
 * Translates both ways between picture addresses and Picture values, a kind with two numbers a and
 * b. Parsing strips the common prefix, tries the table of fixed names, then the numbered families,
 * and accepts a name only if it is consumed whole and its numbers are in range. addressOf goes the
 * other way using the same tables and limits, and answers an empty string for a Picture that has
 * no name. The address helpers further down mostly wrap addressOf, and the colour queries wrap
 * parsePicture, so a new name has to be added to both directions.
 */
#include "ui/art/PictureAddress.h"

#include <array>
#include <utility>

namespace ui::art {

namespace {

using Kind = Picture::Kind;

// One row serves both directions: parseItem looks it up by name, addressOf by kind and a. Names
// and (kind, a) pairs must therefore both be unique, or the first row wins.
struct FixedName {
    std::string_view name;
    Kind kind;
    // Goes into Picture::a; b is 0 for each fixed name.
    int a;
};

// Pictures whose item name carries no number.
constexpr std::array kFixed = {
    FixedName{"block", Kind::NeutralBlock, 0},
    FixedName{"gemblock", Kind::GemBlock, 0},
    FixedName{"gembase", Kind::GemBase, 0},
    FixedName{"shadow", Kind::Shadow, 0},
    FixedName{"highlight", Kind::Highlight, 0},
    FixedName{"hint", Kind::HintMarker, 0},
    FixedName{"preview", Kind::Preview, 0},
    FixedName{"linelight", Kind::LineLight, 0},
    FixedName{"board", Kind::Board, 0},
    FixedName{"star", Kind::Star, 0},
    FixedName{"hand", Kind::Hand, 0},
    FixedName{"wheel", Kind::Wheel, 0},
    FixedName{"wheel_pointer", Kind::WheelPointer, 0},
    FixedName{"item_rotate", Kind::Item, int(ItemIcon::Rotate)},
    FixedName{"item_swap", Kind::Item, int(ItemIcon::Swap)},
    FixedName{"item_super", Kind::Item, int(ItemIcon::SuperShape)},
    FixedName{"item_package", Kind::Item, int(ItemIcon::Package)},
    FixedName{"item_skinpoint", Kind::Item, int(ItemIcon::SkinPoint)},
    FixedName{"item_spinpoint", Kind::Item, int(ItemIcon::SpinPoint)},
    FixedName{"trophy_none", Kind::Trophy, int(Grade::None)},
    FixedName{"trophy_gold", Kind::Trophy, int(Grade::Gold)},
    FixedName{"trophy_silver", Kind::Trophy, int(Grade::Silver)},
    FixedName{"trophy_copper", Kind::Trophy, int(Grade::Copper)},
    FixedName{"panel", Kind::Panel, int(PanelStyle::Light)},
    FixedName{"panel_dark", Kind::Panel, int(PanelStyle::Dark)},
    FixedName{"button_green", Kind::Button, int(ButtonStyle::Green)},
    FixedName{"button_blue", Kind::Button, int(ButtonStyle::Blue)},
    FixedName{"button_orange", Kind::Button, int(ButtonStyle::Orange)},
    FixedName{"button_grey", Kind::Button, int(ButtonStyle::Grey)},
    FixedName{"icon_close", Kind::Icon, int(Icon::Close)},
    FixedName{"icon_settings", Kind::Icon, int(Icon::Settings)},
    FixedName{"icon_home", Kind::Icon, int(Icon::Home)},
    FixedName{"icon_lock", Kind::Icon, int(Icon::Lock)},
    FixedName{"icon_check", Kind::Icon, int(Icon::Check)},
    FixedName{"icon_play", Kind::Icon, int(Icon::Play)},
    FixedName{"icon_ad", Kind::Icon, int(Icon::Ad)},
    FixedName{"icon_album", Kind::Icon, int(Icon::Album)},
    FixedName{"icon_hint", Kind::Icon, int(Icon::Hint)},
    FixedName{"icon_offline", Kind::Icon, int(Icon::Offline)},
    FixedName{"icon_sound", Kind::Icon, int(Icon::Sound)},
    FixedName{"icon_music", Kind::Icon, int(Icon::Music)},
    FixedName{"icon_vibration", Kind::Icon, int(Icon::Vibration)},
    FixedName{"icon_language", Kind::Icon, int(Icon::Language)},
    FixedName{"icon_quit", Kind::Icon, int(Icon::Quit)},
    FixedName{"icon_restart", Kind::Icon, int(Icon::Restart)},
    FixedName{"icon_spin", Kind::Icon, int(Icon::Spin)},
    FixedName{"icon_skins", Kind::Icon, int(Icon::Skins)},
    FixedName{"icon_pause", Kind::Icon, int(Icon::Pause)},
    FixedName{"icon_tasks", Kind::Icon, int(Icon::Tasks)},
    FixedName{"icon_challenge", Kind::Icon, int(Icon::Challenge)},
    FixedName{"icon_classic", Kind::Icon, int(Icon::Classic)},
    FixedName{"shine", Kind::Shine, 0},
    FixedName{"bubble_arrow", Kind::BubbleArrow, 0},
};

// The frames of the effect clips: prefix, then the frame number from 1.
struct FramedName {
    std::string_view prefix;
    Kind kind;
    // Highest frame number accepted; it is also the bound addressOf applies.
    int frames;
};
constexpr std::array kFramed = {
    FramedName{"sparkle", Kind::Sparkle, kSparkleFrames},
    FramedName{"goalclip", Kind::GoalClip, kGoalClipFrames},
};

// The position is the value stored in Picture::b, so "gold" means b = 1. Reordering the names
// would change which grade an existing address stands for.
constexpr std::array<std::string_view, 4> kBadgeGrades = {"default", "gold", "silver", "bronze"};

// Reads a plain decimal (no sign, no leading zero) at the front of `text`
// and drops it from `text`. None when there is none or it is too large.
std::optional<int> takeNumber(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    // The test for n == 0 comes first, so text[0] is read only when there is a digit. Six digits
    // at most keep the value within 999999, well inside a 32-bit int. "0" passes, while "07" is
    // refused, which leaves one spelling for each number. On refusal `text` is unchanged.
    if (n == 0 || n > 6 || (n > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Shifts the digits so far one place left and adds the next: "42" gives 4, then 4 * 10 + 2
        // = 42.
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(n);
    return value;
}

// Consumes the prefix only on a match; otherwise `text` stays as it was and the caller can try
// something else.
bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// Both ends are included.
bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

std::string item(std::string_view name) {
    std::string out(kPrefix);
    out += name;
    return out;
}

// Takes the name without the common prefix. Each family below starts again from the full name, and
// once its prefix matches it decides alone: a malformed rest gives none instead of falling through
// to a later family.
std::optional<Picture> parseItem(std::string_view name) {
    // Exact names must come before the prefix tests. "gemblock" and "gembase" also start with
    // "gem", and that branch would refuse them because no digit follows.
    for (const auto& f : kFixed) {
        if (f.name == name) {
            return Picture{f.kind, f.a, 0};
        }
    }
    std::string_view rest = name;
    if (takePrefix(rest, "blk")) {
        if (rest.size() == 1) {
            if (auto c = colorFromCode(rest[0])) {
                return Picture{Kind::Block, *c, 0};
            }
        }
        return std::nullopt;
    }
    rest = name;
    // Must be tried before "skin", which is a prefix of it: there "skinprev1" would fail at the
    // "p", where a number is expected.
    if (takePrefix(rest, "skinprev")) {
        auto n = takeNumber(rest);
        if (n && rest.empty() && inRange(*n, 1, kSkinCount)) {
            return Picture{Kind::SkinPreview, *n, 0};
        }
        return std::nullopt;
    }
    rest = name;
    if (takePrefix(rest, "skin")) {
        auto set = takeNumber(rest);
        // The order matters, as each step consumes part of `rest`. With "skin2_blk3", 2 is read as
        // the set, "_blk" is dropped and "3" is left as the colour code, giving a = 3 and b = 2 if
        // both are in range. The size test also guards the read of rest[0].
        if (set && inRange(*set, 1, kSkinSetCount) && takePrefix(rest, "_blk") &&
            rest.size() == 1) {
            if (auto c = colorFromCode(rest[0])) {
                return Picture{Kind::Block, *c, *set};
            }
        }
        return std::nullopt;
    }
    rest = name;
    if (takePrefix(rest, "gem")) {
        auto k = takeNumber(rest);
        if (k && rest.empty() && isGemKind(*k)) {
            return Picture{Kind::Gem, *k, 0};
        }
        return std::nullopt;
    }
    rest = name;
    if (takePrefix(rest, "chest")) {
        auto n = takeNumber(rest);
        // A number must be present and in range before the suffix is compared; a chest name
        // without "_closed" or "_open" is refused.
        if (!n || !inRange(*n, 1, kChestStages)) {
            return std::nullopt;
        }
        if (rest == "_closed") {
            return Picture{Kind::Chest, *n, 0};
        }
        if (rest == "_open") {
            return Picture{Kind::Chest, *n, 1};
        }
        return std::nullopt;
    }
    rest = name;
    if (takePrefix(rest, "illust")) {
        auto id = takeNumber(rest);
        if (!id || !inRange(*id, 1, kMaxIllustrationId)) {
            return std::nullopt;
        }
        if (rest.empty()) {
            return Picture{Kind::Illustration, *id, 0};
        }
        // Without "_p" no piece number is read, so the name is refused. "illust4_p7" yields id 4
        // and piece 7, subject to the piece limit, while "illust4_p7x" fails because text is left
        // over.
        auto piece = takePrefix(rest, "_p") ? takeNumber(rest) : std::nullopt;
        if (piece && rest.empty() && inRange(*piece, 1, kIllustrationPieces)) {
            return Picture{Kind::IllustrationPiece, *id, *piece};
        }
        return std::nullopt;
    }
    for (const auto& f : kFramed) {
        rest = name;
        if (takePrefix(rest, f.prefix)) {
            auto n = takeNumber(rest);
            if (n && rest.empty() && inRange(*n, 1, f.frames)) {
                return Picture{f.kind, *n, 0};
            }
            return std::nullopt;
        }
    }
    rest = name;
    if (takePrefix(rest, "medal")) {
        auto id = takeNumber(rest);
        if (id && rest.empty() && inRange(*id, 1, kMaxIllustrationId)) {
            return Picture{Kind::Medal, *id, 0};
        }
        return std::nullopt;
    }
    rest = name;
    if (takePrefix(rest, "badge")) {
        auto m = takeNumber(rest);
        // Evaluated left to right: the underscore is consumed only after a valid month, leaving
        // just the grade word for the loop.
        if (!m || !inRange(*m, 1, kMonths) || !takePrefix(rest, "_")) {
            return std::nullopt;
        }
        for (std::size_t g = 0; g < kBadgeGrades.size(); ++g) {
            if (rest == kBadgeGrades[g]) {
                return Picture{Kind::Badge, *m, int(g)};
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Frames are numbered from 1, so the entry at index 0 is frame 1.
std::vector<std::string> framesOf(Kind kind, int count) {
    std::vector<std::string> frames;
    for (int f = 1; f <= count; ++f) {
        frames.push_back(addressOf(Picture{kind, f, 0}));
    }
    return frames;
}

}  // namespace

std::optional<Picture> parsePicture(std::string_view address) {
    // `address` is this function's own view, so trimming it does not affect the caller. The prefix
    // with nothing after it names no picture.
    if (!takePrefix(address, kPrefix) || address.empty()) {
        return std::nullopt;
    }
    return parseItem(address);
}

// The inverse of parsePicture: for a Picture that it returned, this gives the same address back.
// An empty result means the numbers do not fit the kind, and generatePicture relies on that as its
// validity check.
std::string addressOf(const Picture& p) {
    for (const auto& f : kFixed) {
        // Requiring b == 0 sends a fixed kind with a stray second number on to the default case
        // below, which returns the empty string.
        if (f.kind == p.kind && f.a == p.a && p.b == 0) {
            return item(f.name);
        }
    }
    const std::string a = std::to_string(p.a);
    const std::string b = std::to_string(p.b);
    switch (p.kind) {
        case Kind::Block: {
            auto code = colorCode(p.a);
            if (!code) {
                return {};
            }
            if (p.b == 0) {
                return item(std::string("blk") + *code);
            }
            // The set is not checked here; skinBlockAddress refuses a negative one or one above
            // kSkinSetCount by returning an empty string.
            return skinBlockAddress(p.b, *code);
        }
        case Kind::Gem:
            return isGemKind(p.a) && p.b == 0 ? item("gem" + a) : std::string();
        case Kind::Chest:
            if (!inRange(p.a, 1, kChestStages) || !inRange(p.b, 0, 1)) {
                return {};
            }
            return item("chest" + a + (p.b ? "_open" : "_closed"));
        case Kind::Illustration:
            return inRange(p.a, 1, kMaxIllustrationId) && p.b == 0 ? item("illust" + a)
                                                                   : std::string();
        case Kind::IllustrationPiece:
            return inRange(p.a, 1, kMaxIllustrationId) && inRange(p.b, 1, kIllustrationPieces)
                       ? item("illust" + a + "_p" + b)
                       : std::string();
        case Kind::Medal:
            return inRange(p.a, 1, kMaxIllustrationId) && p.b == 0 ? item("medal" + a)
                                                                   : std::string();
        case Kind::Badge:
            // Besides refusing bad numbers, the bound on b keeps the index into the four grade
            // names below valid.
            if (!inRange(p.a, 1, kMonths) || !inRange(p.b, 0, 3)) {
                return {};
            }
            return item("badge" + a + "_" + std::string(kBadgeGrades[std::size_t(p.b)]));
        case Kind::SkinPreview:
            return inRange(p.a, 1, kSkinCount) && p.b == 0 ? item("skinprev" + a) : std::string();
        case Kind::Sparkle:
        case Kind::GoalClip:
            for (const auto& f : kFramed) {
                if (f.kind == p.kind && inRange(p.a, 1, f.frames) && p.b == 0) {
                    return item(std::string(f.prefix) + a);
                }
            }
            return {};
        default:
            return {};  // a fixed picture with numbers it does not take
    }
}

std::optional<char> colorCode(int color) {
    if (!inRange(color, 1, kColorCount)) {
        return std::nullopt;
    }
    // A colour is written as one digit, 3 becoming '3', so this scheme holds only while
    // kColorCount is at most 9.
    return char('0' + color);
}

// Undoes colorCode: '3' gives 3. '0', letters and digits above kColorCount give none.
std::optional<int> colorFromCode(char code) {
    if (code < '1' || code > char('0' + kColorCount)) {
        return std::nullopt;
    }
    return code - '0';
}

std::string colorAddress(int color) {
    return addressOf(Picture{Kind::Block, color, 0});
}

bool isColorAddress(std::string_view address) {
    return colorOf(address).has_value();
}

std::optional<char> colorCodeOf(std::string_view address) {
    if (!isColorAddress(address)) {
        return std::nullopt;
    }
    // The check above has established that the address is the prefix, "blk" and one code
    // character, so the code sits at the same index for all addresses that get here.
    return address[kColorCodeIndex];
}

// Answers for plain colour blocks only. A skin block such as "skin2_blk3" parses to the same kind
// but with b = 2, so it gives none, as do the neutral block and the gem block, which have kinds of
// their own.
std::optional<int> colorOf(std::string_view address) {
    auto p = parsePicture(address);
    if (!p || p->kind != Kind::Block || p->b != 0) {
        return std::nullopt;
    }
    return p->a;
}

std::string neutralBlockAddress() {
    return item("block");
}
std::string gemBlockAddress() {
    return item("gemblock");
}

bool isNeutralBlockAddress(std::string_view address) {
    return address == neutralBlockAddress();
}

// Checks both parts itself because it is called directly as well as from addressOf; a bad set or
// code gives an empty string.
std::string skinBlockAddress(int set, char code) {
    if (!inRange(set, 1, kSkinSetCount) || !colorFromCode(code)) {
        return {};
    }
    return item("skin" + std::to_string(set) + "_blk" + code);
}

// Skin ids are one ahead of set numbers: skin 1 keeps the plain blocks, and skin 3 uses set 2, so
// colour 4 becomes "skin2_blk4" after the prefix. An id outside the sets, or an address that is
// not a plain colour block, comes back unchanged, so neutral and gem blocks can be passed through
// it.
std::string skinColorAddress(std::string_view address, int skinId) {
    if (skinId < 2 || skinId - 1 > kSkinSetCount) {
        return std::string(address);
    }
    auto code = colorCodeOf(address);
    if (!code) {
        return std::string(address);
    }
    return skinBlockAddress(skinId - 1, *code);
}

// Shared by parseItem and addressOf, so both directions accept the same kinds: the run from 1 plus
// the one special kind.
bool isGemKind(int kind) {
    return inRange(kind, 1, kOrdinaryGemKinds) || kind == kSpecialGemKind;
}

std::string gemIconAddress(int kind) {
    return addressOf(Picture{Kind::Gem, kind, 0});
}

// The enum value must match a row of the fixed table; one without a row gives an empty string.
// Trophies and icons work the same way.
std::string itemIconAddress(ItemIcon icon) {
    return addressOf(Picture{Kind::Item, int(icon), 0});
}
std::string trophyAddress(Grade grade) {
    return addressOf(Picture{Kind::Trophy, int(grade), 0});
}
std::string chestAddress(int stage, bool open) {
    return addressOf(Picture{Kind::Chest, stage, open ? 1 : 0});
}
std::string iconAddress(Icon icon) {
    return addressOf(Picture{Kind::Icon, int(icon), 0});
}
std::string illustrationAddress(int id) {
    return addressOf(Picture{Kind::Illustration, id, 0});
}
std::string illustrationPieceAddress(int id, int piece) {
    return addressOf(Picture{Kind::IllustrationPiece, id, piece});
}
std::string medalAddress(int id) {
    return addressOf(Picture{Kind::Medal, id, 0});
}
// The grade's integer value is the index into kBadgeGrades, so the enum and that array must keep
// the same order.
std::string badgeAddress(int month, BadgeGrade grade) {
    return addressOf(Picture{Kind::Badge, month, int(grade)});
}
std::string skinPreviewAddress(int skinId) {
    return addressOf(Picture{Kind::SkinPreview, skinId, 0});
}
std::string sparkleFrameAddress(int frame) {
    return addressOf(Picture{Kind::Sparkle, frame, 0});
}
std::string goalClipFrameAddress(int frame) {
    return addressOf(Picture{Kind::GoalClip, frame, 0});
}

// The count is the same constant that limits frame numbers in kFramed, so none of the addresses in
// the list is empty.
std::vector<std::string> sparkleFrames() {
    return framesOf(Kind::Sparkle, kSparkleFrames);
}
std::vector<std::string> goalClipFrames() {
    return framesOf(Kind::GoalClip, kGoalClipFrames);
}

}  // namespace ui::art
