#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Key-value preferences that outlive the program: volumes, switches, the saved-variables string.
// Reads of a missing key (or one stored with another type) return the given default.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes pending changes out; returns false (after logging) when that failed.
    virtual bool Save() = 0;
    // Keeps a copy of what is stored now beside the store, for a value found in a form its reader
    // cannot use (it is about to be replaced); false when there is nothing to copy or it failed. A
    // store in memory has nothing to keep.
    virtual bool KeepCopyAside(const std::string& /*reason*/) { return false; }
    // True after a change that no successful Save() has written yet.
    virtual bool HasUnsavedChanges() const = 0;
    // Moves on every change of a value (never back), so that what shows a value every frame can read
    // it again only when it may differ.
    virtual std::uint64_t Revision() const = 0;
};

}  // namespace Engine
