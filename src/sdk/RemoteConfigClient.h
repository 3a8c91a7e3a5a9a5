#pragma once
// RemoteConfigClient: server-tuned values with local defaults.
//
// Values pass three stages: defaults handed over by the game, fetched values
// (held back), and active values (what the getters answer). Fetched and
// active values survive a restart, as the client keeps them on the device.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arch/Connection.h"
#include "sdk/Task.h"

namespace sdk {

using ConfigValue = std::variant<std::int64_t, std::string>;

enum class FetchStatus { NoFetchYet = 0, Success = 1, Failure = 2, Throttled = 3 };
const char* fetchStatusName(FetchStatus status);

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    std::int64_t fetchTimeMs = 0;  // Unix ms of the last successful fetch, 0 = none
};

// A real-time update: the keys that changed on the server, or an error.
struct ConfigUpdate {
    std::vector<std::string> updatedKeys;
    std::optional<std::string> error;
};

// Callbacks run on the main thread, through engine::dispatcher().
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    virtual void setDefaults(const std::map<std::string, ConfigValue>& defaults,
                             std::function<void(const TaskOutcome&)> done) = 0;
    virtual void fetch(std::function<void(const TaskOutcome&)> done) = 0;
    // Makes the fetched values active; `done(true)` when something changed.
    virtual void activate(std::function<void(bool)> done) = 0;

    // The active value of `key`, else its default, else nothing.
    virtual std::optional<ConfigValue> value(const std::string& key) const = 0;
    virtual FetchInfo info() const = 0;

    [[nodiscard]] virtual arch::Connection addUpdateListener(
        std::function<void(const ConfigUpdate&)> listener) = 0;
};

// Reads a value as a whole number (text is parsed; a failed parse gives 0)
// or as text (numbers are written out).
std::int64_t configAsInt(const ConfigValue& value);
std::string configAsString(const ConfigValue& value);

}  // namespace sdk
