#pragma once
// The application's data directory and its read-only resources.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);
// Writes through a temporary file in the same directory, fsyncs it, renames it
// over `path` and syncs the directory. Creates missing parent directories.
// False (with a logged warning) on any failure; the old file is then intact.
bool writeFileAtomic(const std::filesystem::path& path, const std::string& contents);
// Deletes a file. True when it is gone afterwards, also when there was none.
bool removeFile(const std::filesystem::path& path);
// Renames a damaged file aside ("<name>.bad-<unix ms>") for inspection.
// Returns the new path, or empty on failure.
std::filesystem::path keepAside(const std::filesystem::path& path);

// Where the game keeps its files: `--data-dir`, else $XDG_DATA_HOME/tiledrop,
// else ~/.local/share/tiledrop. Created on first use.
const std::filesystem::path& dataDir();
// An empty path goes back to the default.
void setDataDir(std::filesystem::path dir);

// Read-only resources (`res/`): `--res-dir`, else $TILEDROP_RES_DIR, else
// res/ next to the executable, else the source tree's res/.
const std::filesystem::path& resDir();
void setResDir(std::filesystem::path dir);

// A text resource by relative path ("tables/ShapeData.json"); nullopt if absent.
std::optional<std::string> readResourceText(const std::string& relativePath);
// A resource the game cannot run without: its text, or nullopt when it is
// absent, unreadable or blank, with the reason in `problem` ("the file is
// empty"); the caller names the file.
std::optional<std::string> readRequiredResource(const std::string& relativePath,
                                                std::string& problem);
bool resourceExists(const std::string& relativePath);

}  // namespace engine
