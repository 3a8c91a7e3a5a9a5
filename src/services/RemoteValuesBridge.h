#pragma once
// RemoteValuesBridge: answers the board's remote values from RemoteConfigManager.
//
// Header-only, so the services library needs nothing of the board's; the app
// installs one at start-up: board::installRemoteValues(&bridge).

#include <string>

#include "board/RemoteValues.h"
#include "services/RemoteConfigManager.h"

namespace services {

class RemoteValuesBridge final : public board::IRemoteValues {
public:
    // `key` is a key field's name ("KSpawnShapeHelperScore") or a parameter
    // name; anything else answers `fallback`.
    int GetRemoteInt(const std::string& key, int fallback) override {
        auto param = RemoteConfigManager::ParameterName(key);
        return param.empty() ? fallback : RemoteConfigManager::GetConfigInt(param);
    }
};

}  // namespace services
