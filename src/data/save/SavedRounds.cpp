/*
 * Keeps one unfinished round per play mode as a JSON file, for Classic and Adventure. Save decides
 * between writing and deleting; Read parses the file and passes the record through Problem before
 * handing it out, so a caller gets either a checked record or nothing. FileOf is the gate for the
 * other modes: its empty path makes each operation stop early. MatchesAdventureRound is a separate
 * check that Read does not make, since it needs the current round's data.
 */
#include "data/save/SavedRounds.h"

#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"
#include "data/save/KnownShapes.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "ui/art/PictureAddress.h"

namespace data {

namespace {

constexpr const char* kTag = "saves";
constexpr const char* kDirectory = "savegames";
constexpr const char* kClassicFile = "classic.save.json";
constexpr const char* kAdventureFile = "adventure.save.json";

constexpr int kBoardSize = 8;
constexpr int kMaxTrayShapes = 3;
constexpr int kMaxGemGoals = 5;
// Gem cell positions count from 0, so 0 to 8 pass.
constexpr int kMaxShapeCells = 9;

// A saved colour may be either a block colour or the neutral block's picture.
bool isCellColor(const std::string& address) {
    return ui::art::isColorAddress(address) || ui::art::isNeutralBlockAddress(address);
}

// Returns an empty string when the piece is acceptable, otherwise the reason, prefixed with
// `where` for the log. The order matters: a negative id is rejected first, then a zero or unknown
// id is accepted before its other fields are looked at.
std::string shapeProblem(const ShapeState& s, const std::string& where) {
    if (s.shapeId < 0)
        return where + ": negative shape id";
    // Restore skips these, so nothing else about them matters.
    if (s.shapeId == 0 || !knownShapes().knowsShapeId(s.shapeId))
        return {};
    if (!knownShapes().knowsResName(s.resName))
        return where + ": unknown shape resource '" + s.resName + "'";
    if (s.gemId != 0 && !ui::art::isGemKind(s.gemId))
        return where + ": gem kind " + std::to_string(s.gemId) + " out of range";
    // A piece without a gem has no gem cell: the game keeps -1 there.
    if (s.gemId != 0 && (s.gemShowPos < 0 || s.gemShowPos >= kMaxShapeCells))
        return where + ": gem cell " + std::to_string(s.gemShowPos) + " out of range";
    if (!isCellColor(s.colorUrl))
        return where + ": '" + s.colorUrl + "' is not a block colour";
    return {};
}

}  // namespace

std::filesystem::path SavedRounds::Directory() {
    return engine::dataDir() / kDirectory;
}

std::filesystem::path SavedRounds::FileOf(PlayMode mode) {
    switch (mode) {
        case PlayMode::Classic:
            return Directory() / kClassicFile;
        case PlayMode::Adventure:
            return Directory() / kAdventureFile;
        default:
            // The empty path means this mode has no file; callers test for it before touching the
            // disk.
            return {};
    }
}

// Until the guide is completed nothing is written or deleted, even when the round has ended.
// `build` runs only when a record is really going to be written, so an ended round is never
// captured. A failed write is only logged by Write; the caller is not told.
void SavedRounds::Save(PlayMode mode, bool guideCompleted, bool roundEnded,
                       const std::function<BoardState()>& build) {
    if (!guideCompleted || FileOf(mode).empty())
        return;
    if (roundEnded) {
        Delete(mode);
        return;
    }
    Write(mode, build());
}

bool SavedRounds::Write(PlayMode mode, const BoardState& state) {
    std::filesystem::path file = FileOf(mode);
    if (file.empty()) {
        engine::logWarn(kTag, "this mode keeps no saved round");
        return false;
    }
    if (!engine::writeFileAtomic(file, engine::dumpJson(recordToJson(state)))) {
        engine::logWarn(kTag, "could not write ", file.string());
        return false;
    }
    return true;
}

std::optional<BoardState> SavedRounds::Read(PlayMode mode) {
    std::filesystem::path file = FileOf(mode);
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as no saved
    // round, and the file is left where it is.
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        engine::logDebug(kTag, "no saved round");
        return std::nullopt;
    }
    // Collects the reason from whichever step fails, reading, parsing, converting or checking, for
    // the single warning below.
    std::string why;
    std::optional<BoardState> state;
    if (std::optional<std::string> text = engine::readFile(file)) {
        std::optional<BoardState> read;
        if (std::optional<nlohmann::json> doc = engine::parseJson(*text, &why))
            read = tryRecordFromJson<BoardState>(*doc, why, /*requireAll=*/true);
        if (read) {
            // An empty reason is the only way to success; `state` stays unset on every other path.
            why = Problem(*read, mode);
            if (why.empty())
                state = std::move(read);
        }
    } else {
        why = "the file cannot be read";
    }
    if (!state) {
        // A rejected file is put aside rather than deleted, so its content can still be examined.
        // An empty result means the move failed, and the log says so.
        std::filesystem::path aside = engine::keepAside(file);
        engine::logWarn(kTag, "saved round ", file.string(), " not used: ", why, "; kept as ",
                        aside.empty() ? std::string("(could not move it)") : aside.string());
    }
    return state;
}

bool SavedRounds::Delete(PlayMode mode) {
    std::filesystem::path file = FileOf(mode);
    std::error_code ec;
    // False also covers a file that was not there, so it does not by itself signal an error.
    return !file.empty() && std::filesystem::remove(file, ec);
}

bool SavedRounds::Exists(PlayMode mode) {
    std::filesystem::path file = FileOf(mode);
    std::error_code ec;
    return !file.empty() && std::filesystem::exists(file, ec);
}

// Returns the first problem found, or an empty string for a usable record. Later checks rely on
// earlier ones, such as the sign check before the cast of shapeArrayIndex, so keep the order.
std::string SavedRounds::Problem(const BoardState& s, PlayMode mode) {
    if (mode != PlayMode::Classic && mode != PlayMode::Adventure)
        return "this mode keeps no saved round";
    // The mode is stored in the record too, so an Adventure record placed in the Classic file is
    // refused.
    if (s.playMode != static_cast<int>(mode))
        return "saved for play mode " + std::to_string(s.playMode);
    // Counters that must not be negative. The fields that are carried but never set are not in the
    // list, so their values cannot reject a record.
    const std::pair<const char*, int> counts[] = {
        {"roundId", s.roundId},
        {"adventureId", s.adventureId},
        {"score", s.score},
        {"comboNum", s.comboNum},
        {"eliminateTimes", s.eliminateTimes},
        {"nonEliminateTimes", s.nonEliminateTimes},
        {"reviveTimes", s.reviveTimes},
        {"shapeArrayIndex", s.shapeArrayIndex},
        {"spawnCount", s.spawnCount},
        {"rotateRemainUseTimes", s.rotateRemainUseTimes},
        {"swapRemainUseTimes", s.swapRemainUseTimes},
        {"superRemainUseTimes", s.superRemainUseTimes},
        {"shareTimes", s.shareTimes},
    };
    for (const auto& [name, value] : counts) {
        if (value < 0)
            return std::string(name) + " is negative";
    }

    if (s.tiles.size() > static_cast<std::size_t>(kBoardSize * kBoardSize))
        return "more tiles than cells";
    std::set<std::pair<int, int>> cells;
    for (std::size_t i = 0; i < s.tiles.size(); ++i) {
        const TileState& t = s.tiles[i];
        std::string where = "tile " + std::to_string(i);
        if (t.x < 0 || t.x >= kBoardSize || t.y < 0 || t.y >= kBoardSize)
            return where + ": cell (" + std::to_string(t.x) + ", " + std::to_string(t.y) +
                   ") is off the board";
        // insert reports false in `second` when the cell is already taken, which catches two tiles
        // with the same x and y.
        if (!cells.insert({t.x, t.y}).second)
            return where + ": a second tile on one cell";
        if (t.gemId != 0 && !ui::art::isGemKind(t.gemId))
            return where + ": gem kind " + std::to_string(t.gemId) + " out of range";
        if (!isCellColor(t.colorUrl))
            return where + ": '" + t.colorUrl + "' is not a block colour";
    }

    // The loop below indexes both lists with one counter, so equal sizes must be established
    // first.
    if (s.collectGems.size() != s.collectGemIds.size())
        return "gem counts and gem kinds differ in number";
    if (s.collectGemIds.size() > static_cast<std::size_t>(kMaxGemGoals))
        return "more than five gem goals";
    for (std::size_t i = 0; i < s.collectGemIds.size(); ++i) {
        if (!ui::art::isGemKind(s.collectGemIds[i]))
            return "gem goal " + std::to_string(i) + ": kind out of range";
        // Zero is allowed: that goal has nothing left to collect.
        if (s.collectGems[i] < 0)
            return "gem goal " + std::to_string(i) + ": negative count";
    }

    for (std::size_t i = 0; i < s.shapeIds.size(); ++i) {
        // Stricter than for tray pieces: an unknown id here rejects the whole record instead of
        // being skipped.
        if (!knownShapes().knowsShapeId(s.shapeIds[i]))
            return "scripted shape " + std::to_string(i) + ": unknown shape id " +
                   std::to_string(s.shapeIds[i]);
    }
    // The index was checked as non-negative above, so the cast cannot wrap. Being equal to the
    // size is valid and means the script is used up: with 4 ids, 4 passes and 5 fails.
    if (static_cast<std::size_t>(s.shapeArrayIndex) > s.shapeIds.size())
        return "shapeArrayIndex past the scripted shapes";

    if (s.shapeStates.size() > static_cast<std::size_t>(kMaxTrayShapes))
        return "more than three tray pieces";
    for (std::size_t i = 0; i < s.shapeStates.size(); ++i) {
        std::string why = shapeProblem(s.shapeStates[i], "tray piece " + std::to_string(i));
        if (!why.empty())
            return why;
    }
    // The held piece is optional, but when present it follows the same rules as a tray piece.
    if (s.holdShapeState) {
        std::string why = shapeProblem(*s.holdShapeState, "held piece");
        if (!why.empty())
            return why;
    }
    return {};
}

bool SavedRounds::MatchesAdventureRound(const BoardState& state, int activityId, int roundId,
                                        const RoundData& round) {
    if (state.adventureId != activityId || state.roundId != roundId)
        return false;
    // Only gem rounds have goals to compare; for other kinds the two ids decide.
    if (round.cond != static_cast<int>(RoundKind::CollectGems))
        return true;
    const auto& goals = round.GetGemGoals();
    if (state.collectGemIds.size() != goals.size())
        return false;
    // Kinds must agree in goal order, because collectGems is matched to goals by position. Counts
    // are not compared: the record holds what is still to collect, which falls below the round's
    // own numbers during play.
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (state.collectGemIds[i] != goals[i].gemKind)
            return false;
    }
    return true;
}

}  // namespace data
