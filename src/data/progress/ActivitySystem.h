#pragma once
// ActivitySystem: rotates the timed adventures.
//
// When the running adventure's end time has passed, the next row of the
// adventure table starts (wrapping to row 1): its first round and its end
// time go into the game model and StartNewActivityEvent is sent. Keeps no
// state of its own; checks once a second on the UI timer.

#include "arch/Connection.h"
#include "arch/Container.h"

namespace data {

class GameModel;

class ActivitySystem final : public arch::ISystem {
public:
    // The game model must outlive the system.
    explicit ActivitySystem(GameModel& game);
    ~ActivitySystem() override;

    // Starts the first adventure on a fresh install, then the one-second check.
    void init() override;

    // The adventure after the running one; after the last row, the first.
    void StartNextActivity();
    // Adventure `id` from its first round, its end time from now; a missing
    // row or one without rounds only sets the id (logged).
    void StartActivity(int id);
    // Starts the next adventure when the end time lies strictly before now.
    void CheckActivity();

private:
    GameModel& game_;
    arch::Lifetime life_;  // last
};

}  // namespace data
