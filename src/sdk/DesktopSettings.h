#pragma once
// DesktopSettings: the answers the desktop stand-ins give (consent, ads, update, ...).
//
// Read once from `desktop-services.json` in the data directory, a JSON object
// whose nested objects flatten to dotted keys ({"consent": {"answer": "refuse"}}
// is "consent.answer"). Overrides ("key=value") come after the file: from the
// TILEDROP_SERVICES environment variable (separated by ';') and from the
// command line (`--service key=value`). README.md lists the keys.
//
// Only the keys the stand-ins read are taken, each with a value of its type
// (true/false, a whole number, a text or one of a few words). From the file
// and the environment, any other key or value is ignored with one warning;
// the command line checks its settings with checkAssignment first and stops
// on a bad one.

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

    // Why `value` cannot be the value of `key`: empty when it can, else a
    // text naming the key ("unknown key 'foo'").
    static std::string checkSetting(const std::string& key, const std::string& value);
    // As checkSetting for "key=value"; also refuses a text without '=' or
    // with an empty key.
    static std::string checkAssignment(std::string_view assignment);

    // Replaces everything by the file's values (a missing file gives none).
    void loadFile(const std::filesystem::path& file);
    // Applies "key=value" when checkAssignment accepts it; otherwise false
    // and nothing changes.
    bool applyOverride(std::string_view assignment);
    // Applies every ';'-separated assignment of `list`, warning for each one
    // refused.
    void applyOverrides(std::string_view list);
    // Unchecked, for tests.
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
