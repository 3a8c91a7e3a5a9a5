#pragma once
// The player's texts of the play components, from the message table.

#include <string>

namespace play::internal {

// The message `msgId` in the player's language (empty when unknown).
std::string message(const std::string& msgId);

}  // namespace play::internal
