#pragma once
// RoundData: one preset round (Adventure, Challenge, or a Classic start board).

#include <optional>
#include <string>
#include <vector>

namespace data {

// One board row of a layout: the cell codes of columns 0 to 7 from the left.
// Codes: 0 empty; 1 occupied, random colour; 2-7 occupied with gem kind code-1;
// 100 occupied with gem kind 99; 11-19 occupied with colour number code-10;
// anything else empty.
struct LayoutRow {
    int x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0;

    // Code of column `x` (0-7); 0 outside the row.
    int at(int x) const;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("x1", s.x1);
        v("x2", s.x2);
        v("x3", s.x3);
        v("x4", s.x4);
        v("x5", s.x5);
        v("x6", s.x6);
        v("x7", s.x7);
        v("x8", s.x8);
    }
};

// A gem goal of a round, derived from its diamond columns.
struct GemGoal {
    int gemKind = 0;  // 1-6, or 99
    int count = 0;
    bool operator==(const GemGoal&) const = default;
};

struct RoundData {
    using Row = LayoutRow;

    int id = 0;
    std::string name;
    int cond = 0;  // a RoundKind value
    int score = 0;
    int moves = 0;  // Challenge move limit; 0 = none
    int difficult = 0;
    int diamondTypeNum = 0;
    int diamondType1 = 0, diamondType2 = 0, diamondType3 = 0, diamondType4 = 0, diamondType5 = 0;
    int diamondNum1 = 0, diamondNum2 = 0, diamondNum3 = 0, diamondNum4 = 0, diamondNum5 = 0;
    std::vector<Row> items;  // top row first, at most 8
    std::vector<int> shapes;

    // The goals of slots 1..diamondTypeNum whose kind (cell code - 1) is above
    // 0, in slot order. Built on the first call and kept with the row.
    const std::vector<GemGoal>& GetGemGoals() const;
    // `moves`, or -1 when the round has no limit.
    int GetMoveLimit() const { return moves == 0 ? -1 : moves; }

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("id", s.id);
        v("name", s.name);
        v("cond", s.cond);
        v("score", s.score);
        v("moves", s.moves);
        v("difficult", s.difficult);
        v("diamondTypeNum", s.diamondTypeNum);
        v("diamondType1", s.diamondType1);
        v("diamondType2", s.diamondType2);
        v("diamondType3", s.diamondType3);
        v("diamondType4", s.diamondType4);
        v("diamondType5", s.diamondType5);
        v("diamondNum1", s.diamondNum1);
        v("diamondNum2", s.diamondNum2);
        v("diamondNum3", s.diamondNum3);
        v("diamondNum4", s.diamondNum4);
        v("diamondNum5", s.diamondNum5);
        v("items", s.items);
        v("shapes", s.shapes);
    }

    // Cache behind GetGemGoals(); not part of the file format.
    mutable std::optional<std::vector<GemGoal>> gemGoalsCache;
};

// What one layout cell code puts on the board.
struct LayoutCell {
    bool occupied = false;
    int gemKind = 0;      // 0 none, 1-6, 99
    int colorNumber = 0;  // 1-9 a fixed colour; 0 the layout's random colour
};
LayoutCell decodeLayoutCell(int code);

}  // namespace data
