#include "engine/Json.h"

namespace engine {

std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error) {
    // The non-throwing parse gives no message; the message names the place.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

const nlohmann::json* jsonMember(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace engine
