/*
 * Looks up a player text by forwarding its id to the game model's message table.
 */
#include "play/internal/Messages.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"

namespace play::internal {

std::string message(const std::string& msgId) {
    return data::TileDropGame::Instance().gameModel().GetMessage(msgId);
}

}  // namespace play::internal
