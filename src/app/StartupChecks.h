#pragma once
// The checks that run before the game opens anything, so that a bad option
// or a broken install stops at once with a message that says where it is.

#include <string>

namespace engine {
struct AppConfig;
}

namespace app {

// The first `--service` setting that names no known key or whose value does
// not read as that key's type; empty when all are sound.
std::string checkServiceOptions(const engine::AppConfig& config);

// Loads every configuration table, checks the ads configuration and builds
// the shape catalogue from its UI components. The first fault found, naming
// the file (and row, component or field); empty when the install is sound.
std::string loadStartupResources();

}  // namespace app
