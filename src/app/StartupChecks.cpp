/*
 * Runs the checks ahead of the game and returns the first fault as text, empty meaning success;
 * main() prints it and exits with 2 for a bad option or 1 for a broken resource.
 */
#include "app/StartupChecks.h"

#include "board/ShapeCatalog.h"
#include "data/tables/Tables.h"
#include "engine/AppConfig.h"
#include "sdk/DesktopSettings.h"
#include "services/AdsConfig.h"

namespace app {

std::string checkServiceOptions(const engine::AppConfig& config) {
    for (const std::string& assignment : config.serviceSettings) {
        if (std::string why = sdk::DesktopSettings::checkAssignment(assignment); !why.empty())
            return "--service " + assignment + ": " + why;
    }
    return {};
}

std::string loadStartupResources() {
    try {
        data::loadAllTables();
    } catch (const data::TableError& e) {
        return e.what();
    }
    if (std::string error = services::AdsConfigLoader::CheckResource(); !error.empty())
        return error;
    board::ShapeCatalog& catalog = board::ShapeCatalog::Instance();
    // A result above zero means something was refused, so front() has an entry to return.
    if (catalog.BuildCatalog() > 0)
        return catalog.refusals().front();
    return {};
}

}  // namespace app
