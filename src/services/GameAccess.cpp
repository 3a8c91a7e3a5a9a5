/*
 * Gives the services one game model: the bound one if set, otherwise the container's, with the
 * choice made afresh on each call.
 */
#include "services/GameAccess.h"

#include "data/TileDropGame.h"

namespace services {

namespace {
data::GameModel*& bound() {
    static data::GameModel* model = nullptr;
    return model;
}
}  // namespace

data::GameModel& gameModel() {
    if (auto* m = bound())
        return *m;
    return data::TileDropGame::Instance().gameModel();
}

data::GameModel* bindGameModel(data::GameModel* model) {
    auto* previous = bound();
    bound() = model;
    return previous;
}

}  // namespace services
