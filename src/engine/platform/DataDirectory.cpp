/*
 * Keeps the chosen folder on the current machine, so the choice belongs to that machine and not to
 * the process.
 */
#include "engine/platform/DataDirectory.h"

#include "engine/core/Machine.h"

namespace Engine {

const std::optional<std::filesystem::path>& DataDirectory::Get() {
    // Static because Get returns a reference, which must stay valid without a machine.
    static const std::optional<std::filesystem::path> kNone;
    const Machine* machine = Machine::CurrentOrNull();
    return machine != nullptr ? machine->dataDirectory : kNone;
}

void DataDirectory::Set(std::filesystem::path path) {
    Machine::Current().dataDirectory = std::move(path);
}

void DataDirectory::Clear() {
    Machine::Current().dataDirectory.reset();
}

}  // namespace Engine
