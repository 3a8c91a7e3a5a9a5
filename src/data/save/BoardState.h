#pragma once
// The records of a saved round: BoardState with its TileState and ShapeState.
//
// A new record has empty lists, every number 0, empty colour addresses and no
// held shape. The play screens fill and apply them; SavedRounds writes, reads
// and checks them.

#include <optional>
#include <string>
#include <vector>

namespace data {

// One occupied board cell.
struct TileState {
    int gemId = 0;  // gem kind on the cell, 0 none
    int x = 0;      // column 0-7 from the left
    int y = 0;      // row 0-7 from the top
    std::string colorUrl;

    bool operator==(const TileState&) const = default;
    template <class S, class V>
    static void fields(S& s, V& v) {
        v("gemId", s.gemId);
        v("x", s.x);
        v("y", s.y);
        v("colorUrl", s.colorUrl);
    }
};

// One tray piece. shapeId 0 marks an entry that restore skips.
struct ShapeState {
    int shapeId = 0;
    std::string resName;  // the shape's UI component name
    int gemId = 0;        // gem kind carried by the piece, 0 none
    int gemShowPos = 0;   // which of the piece's cells shows the gem
    std::string colorUrl;

    bool operator==(const ShapeState&) const = default;
    template <class S, class V>
    static void fields(S& s, V& v) {
        v("shapeId", s.shapeId);
        v("resName", s.resName);
        v("gemId", s.gemId);
        v("gemShowPos", s.gemShowPos);
        v("colorUrl", s.colorUrl);
    }
};

// One unfinished Classic game or Adventure round.
struct BoardState {
    int playMode = 0;  // PlayMode: 0 Classic, 1 Adventure
    int roundId = 0;
    int adventureId = 0;
    int score = 0;
    std::vector<TileState> tiles;
    std::vector<int> collectGems;    // gems still to collect per goal
    std::vector<int> collectGemIds;  // gem kind of each goal, in goal order
    int eliminating = 0;             // carried, never set
    int undo = 0;                    // carried, never set
    int refresh = 0;                 // carried, never set
    int comboNum = 0;
    int eliminateTimes = 0;
    int nonEliminateTimes = 0;
    int reviveTimes = 0;
    std::vector<int> shapeIds;  // the tray's scripted shape ids
    int shapeArrayIndex = 0;    // next position in shapeIds
    std::vector<ShapeState> shapeStates;
    int spawnCount = 0;
    int holdUnlocked = 0;                      // carried, never set
    std::optional<ShapeState> holdShapeState;  // carried, never set
    int rotateRemainUseTimes = 0;
    int swapRemainUseTimes = 0;
    int superRemainUseTimes = 0;
    int shareTimes = 0;
    bool showNewHighScore = false;

    bool operator==(const BoardState&) const = default;
    template <class S, class V>
    static void fields(S& s, V& v) {
        v("playMode", s.playMode);
        v("roundId", s.roundId);
        v("adventureId", s.adventureId);
        v("score", s.score);
        v("tiles", s.tiles);
        v("collectGems", s.collectGems);
        v("collectGemIds", s.collectGemIds);
        v("eliminating", s.eliminating);
        v("undo", s.undo);
        v("refresh", s.refresh);
        v("comboNum", s.comboNum);
        v("eliminateTimes", s.eliminateTimes);
        v("nonEliminateTimes", s.nonEliminateTimes);
        v("reviveTimes", s.reviveTimes);
        v("shapeIds", s.shapeIds);
        v("shapeArrayIndex", s.shapeArrayIndex);
        v("shapeStates", s.shapeStates);
        v("spawnCount", s.spawnCount);
        v("holdUnlocked", s.holdUnlocked);
        v("holdShapeState", s.holdShapeState);
        v("rotateRemainUseTimes", s.rotateRemainUseTimes);
        v("swapRemainUseTimes", s.swapRemainUseTimes);
        v("superRemainUseTimes", s.superRemainUseTimes);
        v("shareTimes", s.shareTimes);
        v("showNewHighScore", s.showNewHighScore);
    }
};

}  // namespace data
