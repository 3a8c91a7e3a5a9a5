#include "play/internal/Messages.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"

namespace play::internal {

std::string message(const std::string& msgId) {
    return data::TileDropGame::Instance().gameModel().GetMessage(msgId);
}

std::string fill(std::string format, const std::string& value) {
    static constexpr std::string_view kHolder = "{0}";
    for (auto at = format.find(kHolder); at != std::string::npos;
         at = format.find(kHolder, at + value.size()))
        format.replace(at, kHolder.size(), value);
    return format;
}

}  // namespace play::internal
