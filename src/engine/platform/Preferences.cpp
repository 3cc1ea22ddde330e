#include "engine/platform/Preferences.h"

#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine {

namespace {
std::unique_ptr<IPreferenceStore>& Slot() {
    static std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}
}  // namespace

IPreferenceStore& Preferences::Store() {
    return *Slot();
}

void Preferences::Install(std::unique_ptr<IPreferenceStore> store) {
    if (store) {
        Slot() = std::move(store);
    }
}

void Preferences::ResetToMemory() {
    Slot() = std::make_unique<MemoryPreferenceStore>();
}

}  // namespace Engine
