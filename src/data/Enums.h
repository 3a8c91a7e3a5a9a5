#pragma once
// The game-wide enumerations, with the values they are stored under.

namespace data {

// Mode of the game being played.
enum class PlayMode : int { Classic = 0, Adventure = 1, Challenge = 2 };

// Goal of a preset round (`RoundData.cond`).
enum class RoundKind : int {
    Score = 0,         // reach `score` points
    CollectGems = 1,   // collect the gem goals
    DailyClear = 2,    // clear `score` tiles
    DailyCollect = 3,  // collect the gem goals
    DailyScore = 4,    // reach `score` points
    Classic = 5,       // a preset board that starts a Classic game
};

// What an item grants (`ItemData.itemKind`).
enum class ItemKind : int {
    Rotate = 0,
    Swap = 1,
    SuperShape = 2,
    Package = 3,
    SkinPoint = 4,
    SpinPoint = 5,
};

// Grade of a Challenge day or month.
enum class TrophyGrade : int { None = 0, Gold = 1, Silver = 2, Copper = 3 };

enum class TaskStatus : int { Unactivated = 0, Activated = 1, Completed = 2, RewardAvailable = 3 };

// How a task event's value updates a task's progress.
enum class TaskCondCalcMethod : int { Replace = 0, Add = 1, Max = 2, Min = 3 };

// Where a task's go button leads.
enum class TaskGoAction : int { None = 0, JumpToClassic = 1, JumpToAdventure = 2 };

// Place of an album piece in its picture.
enum class IllustrationPieceType : int { Start = 1, Middle = 2, End = 3 };

// How a skin of the exchange is paid for.
enum class SkinBuyKind : int { Points = 0, Ad = 1 };

}  // namespace data
