#pragma once
// Key-value preference store: int, float and string values by key, kept in one
// file in the data directory.
//
// Writes change memory only; save() writes a temporary file, syncs it and
// renames it over the old one, so a kill at any moment leaves the old or the
// new state. A file that cannot be read is renamed aside (never deleted) and
// the store starts empty, with a logged warning.

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    // In-memory store with no file (tests); save() does nothing and succeeds.
    Prefs() = default;
    // Loads `file` if it exists.
    explicit Prefs(std::filesystem::path file);

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool has(const std::string& key) const;
    void remove(const std::string& key);
    void removeAll();

    // Writes the file atomically when something changed since the last save.
    // Returns false (and logs) when the write failed; memory keeps the values.
    bool save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine
