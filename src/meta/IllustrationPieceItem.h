#pragma once
// IllustrationPieceItem: what one row of the Adventure map shows of one
// piece of the adventure's album picture, and the rule that makes the rows.

#include <string>
#include <vector>

#include "data/Enums.h"

namespace data {
struct IllustrationData;
}

namespace meta {

struct IllustrationPieceItem {
    int idx = 0;          // the piece's number
    std::string res;      // its picture
    data::IllustrationPieceType type = data::IllustrationPieceType::Middle;
    int progress = 0;     // 0-100: how far the piece's rounds are done
    bool unlocked = false;  // reached: the picture shows in colour
    std::string describe;   // the caption, in the player's language
};

struct PieceRow {
    IllustrationPieceItem item;
    bool passed = false;  // every round of the piece is won
};

// The map's rows for `illustration` with the adventure at position P (the
// round to play next, from 1; 0 once every round is won), last piece first.
// A piece is unlocked once P is past its idx (every piece when finished) and
// passed once P is past its endIdx (when finished, every piece but the last,
// which shows unlocked). Its progress runs over its rounds from startIdx to
// endIdx counting the round being played, in whole percent, 100 at most; a
// piece whose endIdx is its startIdx is full as soon as P reaches it. Before
// its start a piece shows 0 while the adventure runs and 100 once it is done.
std::vector<PieceRow> BuildPieceRows(const data::IllustrationData& illustration, int position);

}  // namespace meta
