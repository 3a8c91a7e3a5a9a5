#pragma once
// Filling a message's placeholder with a number.

#include <string>

namespace play::internal {

// `message` with its first "{0}" replaced by `value`; the message as it is
// when it has none.
inline std::string fillNumber(std::string message, int value) {
    const auto at = message.find("{0}");
    if (at != std::string::npos)
        message.replace(at, 3, std::to_string(value));
    return message;
}

}  // namespace play::internal
