#pragma once
// ScoreData: the score breakdown of one placement, filled by a play screen's
// scorePlacement and read by its score animation.

namespace play {

struct ScoreData {
    int ShapeScore = 0;        // points for the placed shape's cells
    int ClearScore = 0;        // points for the cleared lines
    int ComboNum = 0;          // combo count after this placement
    int ClearScreenScore = 0;  // bonus for emptying the board
    bool NewHighScore = false;  // this placement earned the new-record celebration (Classic)

    int total() const { return ShapeScore + ClearScore + ClearScreenScore; }
    friend bool operator==(const ScoreData&, const ScoreData&) = default;
};

}  // namespace play
