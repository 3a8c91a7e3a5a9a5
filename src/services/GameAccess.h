#pragma once
// The game model as the platform services reach it: the game's container
// (data::TileDropGame), unless a test binds a model of its own.

namespace data {
class GameModel;
}

namespace services {

data::GameModel& gameModel();
// Binds a model in place of the container's (not owned; it must outlive its
// use). nullptr returns to the container. Returns the previous binding.
data::GameModel* bindGameModel(data::GameModel* model);

}  // namespace services
