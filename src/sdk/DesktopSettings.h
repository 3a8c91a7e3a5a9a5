#pragma once
// DesktopSettings: the answers the desktop stand-ins give (consent, ads, update, ...).
//
// Read once from `desktop-services.json` in the data directory, a JSON object
// whose nested objects flatten to dotted keys ({"consent": {"answer": "refuse"}}
// is "consent.answer"). Overrides ("key=value") come after the file: from the
// TILEDROP_SERVICES environment variable (separated by ';') and from the
// command line (`--service key=value`). README.md lists the keys.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace sdk {

class DesktopSettings {
public:
    static constexpr const char* kFileName = "desktop-services.json";
    static constexpr const char* kEnvironmentVariable = "TILEDROP_SERVICES";

    // The settings of this run: the file and the environment on first use.
    static DesktopSettings& current();

    // Replaces everything by the file's values (a missing file gives none).
    void loadFile(const std::filesystem::path& file);
    // "key=value"; false (and nothing changes) without '=' or with an empty key.
    bool applyOverride(std::string_view assignment);
    // Applies every ';'-separated assignment of `list`.
    void applyOverrides(std::string_view list);
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    void clear() { values_.clear(); }

    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    double getDouble(const std::string& key, double fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace sdk
