/*
 * Holds each runtime's preference store in a slot extension and reports a revision made of the
 * slot's base plus the store's own count.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Runtime.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine {

namespace {
struct PreferenceSlot final : RuntimeExtension {
    explicit PreferenceSlot(Runtime& /*runtime*/) {}
    std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    // Above every revision the stores put aside showed, so a new store never repeats one.
    std::uint64_t revisionBase = 0;

    void Replace(std::unique_ptr<IPreferenceStore> next) {
        // Read before the old store goes: with base 0 and revision 4 the base becomes 5, so a new
        // store at 0 shows 5.
        revisionBase += store->Revision() + 1;
        store = std::move(next);
    }
};

PreferenceSlot& Slot() {
    return Runtime::Current().Extension<PreferenceSlot>();
}
}  // namespace

void Preferences::ResetToMemory() {
    Slot().Replace(std::make_unique<MemoryPreferenceStore>());
}

std::uint64_t Preferences::Revision() {
    const PreferenceSlot& slot = Slot();
    return slot.revisionBase + slot.store->Revision();
}

IPreferenceStore& Preferences::Store() {
    // The reference ends with the store, so don't keep it across Install or ResetToMemory.
    return *Slot().store;
}

void Preferences::Install(std::unique_ptr<IPreferenceStore> store) {
    if (store) {
        Slot().Replace(std::move(store));
    }
}

}  // namespace Engine
