#pragma once
// TileDropGame: the game's one architecture container.
//
// Holds the storage utility (as IStorage), the models and the systems, keyed
// by type. Created by the first Instance() call, which registers the members
// in their fixed order and initialises them: the storage utility, then the
// models in registration order, then the systems, so a system's init sees
// loaded model values. Lives for the process; only tests reset it.

#include "arch/Container.h"

namespace engine {
class Prefs;
}

namespace data {

class GameModel;
class IStorage;

class TileDropGame final : public arch::Container {
public:
    // The container, created and initialised on the first call.
    static TileDropGame& Instance();

    // Shorthands for the lookups every screen makes.
    IStorage& storage() const;
    GameModel& gameModel() const;

    // Destroys the container; the next Instance() builds a fresh one over
    // `prefs`, or over a fresh in-memory store (owned here) when null. The
    // store must outlive the container.
    static void ResetForTests(engine::Prefs* prefs = nullptr);

private:
    explicit TileDropGame(engine::Prefs& prefs);
    // Registers the members in their order; initialises nothing.
    void Init(engine::Prefs& prefs);
};

}  // namespace data
