#pragma once
// PreferenceStorage: IStorage over the engine's preference store.

#include "data/IStorage.h"

namespace engine {
class Prefs;
}

namespace data {

// Uses the store it is given; it must outlive this object.
class PreferenceStorage final : public IStorage {
public:
    explicit PreferenceStorage(engine::Prefs& prefs) : prefs_(prefs) {}

    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int fallback) const override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float fallback) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    // A failed write is logged by the store; memory keeps the values.
    void Save() override;
    void DeleteAll() override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

private:
    engine::Prefs& prefs_;
};

}  // namespace data
