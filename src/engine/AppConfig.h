#pragma once
// AppConfig: the command line of `tiledrop`, parsed once at start.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

struct AppConfig {
    bool headless = false;
    std::int64_t frames = -1;  // -1: until quit
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataDir;  // empty: the default data directory
    std::filesystem::path resDir;   // empty: the default resource directory
    int windowWidth = 450;          // pixels; about a modern phone's 9 : 19.5
    int windowHeight = 975;
    bool windowSizeGiven = false;
    LogLevel logLevel = LogLevel::Info;
    std::filesystem::path inputScript;
    std::filesystem::path screenshot;  // saved at exit, or at screenshotAt
    std::optional<double> screenshotAt;
    bool offline = false;  // the connection test fails
    // "KEY=VALUE" texts of every --service, in order; the platform layer
    // reads them (later ones win over earlier ones).
    std::vector<std::string> serviceSettings;
    bool help = false;
    // Keep the preference store in the data directory (off for tests, which
    // install their own store).
    bool usePrefsFile = false;
    // SIGINT and SIGTERM quit the loop as the window's close button does
    // (off for tests, which leave the process's signals alone).
    bool quitOnSignals = false;
    // Without --headless, refuse SDL's off-screen drivers: a window nobody
    // can see is no game (off for tests that draw into one on purpose).
    bool requireDisplay = false;
    // The original command line, for a restart.
    std::vector<std::string> args;
};

struct ParsedCommandLine {
    AppConfig config;
    std::string error;  // empty when the command line is valid
};

// Parses argv. The result holds the config with usePrefsFile on, or an error
// message naming the bad option. `--help` sets config.help.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);
// The option list that --help prints.
std::string usageText();

}  // namespace engine
