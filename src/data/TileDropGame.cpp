/*
 * Builds the process-wide container on first use and gives access to its storage and game model.
 * The constructor only registers the members, those that depend on others taking references to
 * ones registered before them; initAll then initialises them as a second step. Tests swap the
 * preference store by resetting, and the swap takes effect at the next Instance() call.
 */
#include "data/TileDropGame.h"

#include <memory>

#include "data/GameModel.h"
#include "data/PreferenceStorage.h"
#include "data/progress/ActivitySystem.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/progress/DailyTaskModel.h"
#include "data/progress/DailyTaskSystem.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"

namespace data {

namespace {
// Never destroyed while the game runs (members hold timers and subscriptions
// that must not be torn down during process exit); tests reset it.
TileDropGame* instance = nullptr;
engine::Prefs* testPrefs = nullptr;
std::unique_ptr<engine::Prefs> ownedTestPrefs;
}  // namespace

TileDropGame& TileDropGame::Instance() {
    if (!instance) {
        instance = new TileDropGame(testPrefs ? *testPrefs : engine::prefs());
        // The pointer is set before this runs, so an Instance() call made from a member's init
        // gets this container and does not build a second one.
        instance->initAll();
    }
    return *instance;
}

void TileDropGame::ResetForTests(engine::Prefs* prefs) {
    // The container goes before the store is replaced, because its storage member was built over
    // the old one.
    delete instance;
    instance = nullptr;
    if (prefs) {
        testPrefs = prefs;
        ownedTestPrefs.reset();
    } else {
        ownedTestPrefs = std::make_unique<engine::Prefs>();
        testPrefs = ownedTestPrefs.get();
    }
}

TileDropGame::TileDropGame(engine::Prefs& prefs) {
    Init(prefs);
}

void TileDropGame::Init(engine::Prefs& prefs) {
    IStorage& storage = add<IStorage>(std::make_unique<PreferenceStorage>(prefs));
    GameModel& game = add<GameModel>(std::make_unique<GameModel>(storage));
    DailyTaskModel& tasks = add<DailyTaskModel>(std::make_unique<DailyTaskModel>(storage));
    add<DailyChallengeModel>(std::make_unique<DailyChallengeModel>(storage));
    add<DailyTaskSystem>(std::make_unique<DailyTaskSystem>(tasks, game));
    add<ActivitySystem>(std::make_unique<ActivitySystem>(game));
}

IStorage& TileDropGame::storage() const {
    return get<IStorage>();
}
GameModel& TileDropGame::gameModel() const {
    return get<GameModel>();
}

}  // namespace data
