#include "engine/platform/Preferences.h"

#include "engine/core/Runtime.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine {

namespace {
struct PreferenceSlot final : RuntimeExtension {
    explicit PreferenceSlot(Runtime& /*runtime*/) {}
    std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
};

std::unique_ptr<IPreferenceStore>& Slot() {
    return Runtime::Current().Extension<PreferenceSlot>().store;
}
}  // namespace

void Preferences::ResetToMemory() {
    Slot() = std::make_unique<MemoryPreferenceStore>();
}

IPreferenceStore& Preferences::Store() {
    return *Slot();
}

void Preferences::Install(std::unique_ptr<IPreferenceStore> store) {
    if (store) {
        Slot() = std::move(store);
    }
}

}  // namespace Engine
