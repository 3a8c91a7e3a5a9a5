/*
 * Passes each call straight to the engine's preference store and keeps no cached values of its
 * own. Fallbacks and disk writes are therefore up to that store, and no setter here calls save.
 */
#include "data/PreferenceStorage.h"

#include "engine/Prefs.h"

namespace data {

// The key goes through unchanged, with no prefix, so other code using the same Prefs object shares
// these entries.
void PreferenceStorage::SetInt(const std::string& key, int value) {
    prefs_.setInt(key, value);
}
int PreferenceStorage::GetInt(const std::string& key, int fallback) const {
    return prefs_.getInt(key, fallback);
}
void PreferenceStorage::SetFloat(const std::string& key, float value) {
    prefs_.setFloat(key, value);
}
float PreferenceStorage::GetFloat(const std::string& key, float fallback) const {
    return prefs_.getFloat(key, fallback);
}
void PreferenceStorage::SetString(const std::string& key, const std::string& value) {
    prefs_.setString(key, value);
}
std::string PreferenceStorage::GetString(const std::string& key,
                                         const std::string& fallback) const {
    return prefs_.getString(key, fallback);
}
void PreferenceStorage::Save() {
    prefs_.save();
}
void PreferenceStorage::DeleteAll() {
    prefs_.removeAll();
}
bool PreferenceStorage::HasKey(const std::string& key) const {
    return prefs_.has(key);
}
void PreferenceStorage::DeleteKey(const std::string& key) {
    prefs_.remove(key);
}

}  // namespace data
