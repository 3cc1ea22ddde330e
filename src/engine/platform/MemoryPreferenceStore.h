#pragma once

#include <nlohmann/json.hpp>

#include "engine/platform/IPreferenceStore.h"

namespace Engine {

// Preferences held in memory only: tests, and the fallback when no data directory can be used.
class MemoryPreferenceStore : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override {
        _dirty = false;
        return true;
    }
    bool HasUnsavedChanges() const override { return _dirty; }
    std::uint64_t Revision() const override { return _revision; }

protected:
    // Each value is stored as {"type": "int"|"float"|"string", "value": ...} so that a read with the
    // wrong type falls back to the default, as a player's store would.
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
    std::uint64_t _revision = 0;

private:
    // Stores the entry; a write of the value already held changes nothing and needs no save.
    void Put(const std::string& key, nlohmann::json entry);
};

}  // namespace Engine
