/*
 * Finds the live settings component through a shared cache and answers from its values. Without a
 * component, Current falls back to one static default object, so it can return a reference in both
 * cases.
 */
#include "integration/Settings.h"

#include <algorithm>

#include "integration/SceneObjectCache.h"

namespace {
SceneObjectCache<Settings>& Cache() {
    static SceneObjectCache<Settings> cache(Settings::kObjectName);
    return cache;
}

// Returns one of its arguments by reference, so both must outlive the result; the callers pass
// members of values.
const std::string& OrFallback(const std::string& own, const std::string& fallback) {
    return own.empty() ? fallback : own;
}
}  // namespace

Settings* Settings::Instance() {
    return Cache().Get();
}

const AppSettings& Settings::Current() {
    static const AppSettings defaults;
    // The reference points into the component, so don't keep it after that component is destroyed.
    const Settings* instance = Instance();
    return instance != nullptr ? instance->values : defaults;
}

const std::string& Settings::MaxBANNER_LIMIT_ID() const {
    return OrFallback(values.maxBANNER_LIMIT_ID, values.maxBANNER_ID);
}

const std::string& Settings::MaxINTER_LIMIT_ID() const {
    return OrFallback(values.maxINTER_LIMIT_ID, values.maxINTER_ID);
}

const std::string& Settings::MaxRW_LIMIT_ID() const {
    return OrFallback(values.maxRW_LIMIT_ID, values.maxRW_ID);
}

bool Settings::ConsentRequiredIn(const std::string& region) const {
    return values.ConsentRequiredIn(region);
}
