#pragma once
// EffectTable: the game's particle effects, by name.
//
// Screens and widgets ask for an effect by one of the names below and show
// it through an EffectHolder. Every effect is authored here, in effect units
// (one unit is BoardView::kEffectDisplayScale design units), so a new screen
// adds its own effects to the table in EffectTable.cpp, under its own heading,
// and its names here. An effect without a rate is a one-shot burst; one with a
// rate and no duration runs until its holder drops it.

#include <string_view>
#include <vector>

#include "engine/Particles.h"

namespace play {

namespace effects {

// The praise effect of a clear of 2, 3, 4 and 5 or more lines, and of an
// emptied board.
inline constexpr std::string_view kLines2 = "praise/lines2";
inline constexpr std::string_view kLines3 = "praise/lines3";
inline constexpr std::string_view kLines4 = "praise/lines4";
inline constexpr std::string_view kLinesMany = "praise/lines_many";
inline constexpr std::string_view kBoardCleared = "praise/board_cleared";

// The combo popup's own burst, by combo count 1-4, 5-9, 10-14, 15-19, 20+.
inline constexpr std::string_view kComboPopup1 = "combo_popup/tier1";
inline constexpr std::string_view kComboPopup2 = "combo_popup/tier2";
inline constexpr std::string_view kComboPopup3 = "combo_popup/tier3";
inline constexpr std::string_view kComboPopup4 = "combo_popup/tier4";
inline constexpr std::string_view kComboPopup5 = "combo_popup/tier5";

// The combo glow that stays over the board, by combo count 1-4, 5-9, 10-14, 15+.
inline constexpr std::string_view kCombo1 = "combo/tier1";
inline constexpr std::string_view kCombo2 = "combo/tier2";
inline constexpr std::string_view kCombo3 = "combo/tier3";
inline constexpr std::string_view kCombo4 = "combo/tier4";

// The Classic score's steady flame and its burst after a clear, by streak
// 1-4, 5-9, 10-14, 15-19, 20+.
inline constexpr std::string_view kFlame1 = "score/flame1";
inline constexpr std::string_view kFlame2 = "score/flame2";
inline constexpr std::string_view kFlame3 = "score/flame3";
inline constexpr std::string_view kFlame4 = "score/flame4";
inline constexpr std::string_view kFlame5 = "score/flame5";
inline constexpr std::string_view kBurst1 = "score/burst1";
inline constexpr std::string_view kBurst2 = "score/burst2";
inline constexpr std::string_view kBurst3 = "score/burst3";
inline constexpr std::string_view kBurst4 = "score/burst4";
inline constexpr std::string_view kBurst5 = "score/burst5";

// The Classic combo badge's looks: streak started, running, one and two
// placements without a clear.
inline constexpr std::string_view kBadgePreActivated = "badge/pre_activated";
inline constexpr std::string_view kBadgeActivated = "badge/activated";
inline constexpr std::string_view kBadgeBreak1 = "badge/break1";
inline constexpr std::string_view kBadgeBreak2 = "badge/break2";

// The Challenge calendar: sparks rising around the month's trophy.
inline constexpr std::string_view kCalendarTrophy = "calendar/trophy";

// The Adventure map's burst of confetti when a finished adventure's picture
// is revealed, before it flies into the album.
inline constexpr std::string_view kAlbumCelebration = "map/album_celebration";

}  // namespace effects

struct NamedEffect {
    std::string_view name;
    engine::ParticleSettings settings;
};

// The settings of the effect `name`; nullptr when the table has none.
const engine::ParticleSettings* findEffect(std::string_view name);
// Every effect, in table order (tests walk it).
const std::vector<NamedEffect>& effectTable();

}  // namespace play
