/*
 * Keeps typed preferences in one JSON object, where each key maps to an entry that pairs a type
 * name with a value. The setters build such an entry and hand it to Put; the getters look it up
 * through Typed and fall back to the caller's default when it yields null. Whatever changes the
 * object also sets the dirty flag and moves the revision on.
 */
#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine {

namespace {
// The result points into `values`, so it holds only until that object next changes.
const nlohmann::json* Typed(const nlohmann::json& values, const std::string& key, const char* type) {
    auto it = values.find(key);
    if (it == values.end() || !it->is_object() || !it->contains("value")) {
        return nullptr;
    }
    // A hand-edited file may hold any value as the type: only the name of the one asked for matches.
    auto kind = it->find("type");
    if (kind == it->end() || !kind->is_string() || kind->get_ref<const std::string&>() != type) {
        return nullptr;
    }
    return &(*it)["value"];
}
}  // namespace

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    // True whatever the stored type, so a key can exist while a getter for another type still
    // returns its default.
    return _values.contains(key);
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const nlohmann::json* value = Typed(_values, key, "int");
    // The type name proves nothing about the value: {"type": "int", "value": "7"} passes Typed and
    // is turned down here.
    return value != nullptr && value->is_number_integer() ? value->get<int>() : defaultValue;
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const nlohmann::json* value = Typed(_values, key, "float");
    return value != nullptr && value->is_number() ? value->get<float>() : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const nlohmann::json* value = Typed(_values, key, "string");
    return value != nullptr && value->is_string() ? value->get<std::string>() : defaultValue;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    Put(key, {{"type", "int"}, {"value", value}});
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    Put(key, {{"type", "float"}, {"value", value}});
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Put(key, {{"type", "string"}, {"value", value}});
}

void MemoryPreferenceStore::Put(const std::string& key, nlohmann::json entry) {
    auto it = _values.find(key);
    // The type is compared too, so SetFloat of 1 after SetInt of 1 replaces the entry.
    if (it != _values.end() && *it == entry) {
        return;
    }
    _values[key] = std::move(entry);
    _dirty = true;
    ++_revision;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) {
        _dirty = true;
        ++_revision;
    }
}

void MemoryPreferenceStore::DeleteAll() {
    // Counts as a change even when the store was already empty.
    _values = nlohmann::json::object();
    _dirty = true;
    ++_revision;
}

}  // namespace Engine
