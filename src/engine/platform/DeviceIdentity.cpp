#include "engine/platform/DeviceIdentity.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/core/Machine.h"

namespace Engine {

namespace {
// FNV-1a: a stable mix, not a secret; the id only has to be the same on every run.
std::uint64_t Mix(std::uint64_t hash, const std::string& text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}
}  // namespace

std::string DeviceIdentity::UniqueIdentifier(std::string_view salt) {
    const Machine* machine = Machine::CurrentOrNull();
    if (machine != nullptr && machine->deviceIdentifier) {
        return *machine->deviceIdentifier;
    }
    // The machine id with the salt mixed in: every salt gives its own id.
    std::string identifier = [salt] {
        std::ifstream file("/etc/machine-id");
        std::string machine;
        if (!(file >> machine) || machine.empty()) {
            return std::string("unknown-device");
        }
        const std::uint64_t hash = Mix(Mix(14695981039346656037ULL, std::string(salt)), machine);
        char text[17];
        std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
        return std::string(text);
    }();
    return identifier;
}

void DeviceIdentity::Set(std::string identifier) {
    Machine::Current().deviceIdentifier = std::move(identifier);
}

}  // namespace Engine
