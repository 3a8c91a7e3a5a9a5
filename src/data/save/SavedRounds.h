#pragma once
// SavedRounds: the save files of an unfinished Classic game and Adventure round.
//
// One file per mode in a sub-directory of the data directory, each holding
// one BoardState as JSON, written atomically (temporary file, sync, rename).
// Reading checks everything before anything is used; a file that fails is
// "no saved round": it is kept aside for inspection and the reason logged.
// Challenge rounds are never saved. Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/records/RoundData.h"
#include "data/save/BoardState.h"

namespace data {

class SavedRounds {
public:
    // dataDir()/<sub-directory>.
    static std::filesystem::path Directory();
    // The mode's file; empty for Challenge.
    static std::filesystem::path FileOf(PlayMode mode);

    // The play screens' save point: nothing while the beginner guide is not
    // completed; the mode's file deleted once the round has ended; otherwise
    // the state from `build` written over the file. Failures are logged.
    static void Save(PlayMode mode, bool guideCompleted, bool roundEnded,
                     const std::function<BoardState()>& build);

    // Writes `state` as the mode's file. False (logged) for Challenge or when
    // the write fails; the previous file then stays.
    static bool Write(PlayMode mode, const BoardState& state);
    // The mode's saved round; none when there is no file or it fails the check.
    static std::optional<BoardState> Read(PlayMode mode);
    // Removes the mode's file; true when one was removed.
    static bool Delete(PlayMode mode);
    static bool Exists(PlayMode mode);

    // Why `state` cannot be restored as a round of `mode`; empty when it can.
    // Shape states whose id is 0 or unknown to the catalogue pass (restore
    // skips them); every other shape id must be known.
    static std::string Problem(const BoardState& state, PlayMode mode);

    // Whether an Adventure save belongs to the round about to start: the
    // same adventure and round, and for a collect round the same gem-goal
    // kinds in the same order.
    static bool MatchesAdventureRound(const BoardState& state, int activityId, int roundId,
                                      const RoundData& round);
};

}  // namespace data
