/*
 * Answers questions about the host system, with overrides taken from the current runtime's
 * machine. The region and reachability getters ask that machine first and fall back to the
 * environment or a shared system source, so they also work when no machine is current. The setters
 * store their override through Machine::Current().
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Machine.h"
#include "engine/platform/SystemReachability.h"
#include "engine/platform/ThrottledReachability.h"
#include "engine/render/Screen.h"

namespace Engine {

std::string Device::OperatingSystem() {
    utsname names{};
    if (::uname(&names) != 0) {
        return "Linux";
    }
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

Rect Device::SafeArea() {
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

std::string Device::RegionFromLocale(std::string_view locale) {
    // language[_REGION][.charset][@modifier], e.g. "de_AT.UTF-8"
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = locale.substr(underscore + 1);
    // For "de_AT.UTF-8" the rest is "AT.UTF-8", cut to "AT"; with neither mark present the whole
    // rest is kept.
    const std::string_view region = rest.substr(0, rest.find_first_of(".@"));
    // A numeric area such as "es_419" has three characters and gives an empty region.
    if (region.size() != 2) {
        return {};
    }
    std::string upper;
    for (const char c : region) {
        if (c >= 'a' && c <= 'z') {
            upper += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            upper += c;
        } else {
            return {};
        }
    }
    return upper;
}

std::string Device::CurrentRegion() {
    const Machine* machine = Machine::CurrentOrNull();
    if (machine != nullptr && machine->region) {
        return *machine->region;
    }
    // The first of these that is set decides, as it does for the system's own messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            // Returned even when empty: LC_ALL=C hides LANG=de_AT, and no region is reported.
            return RegionFromLocale(value);
        }
    }
    return {};
}

void Device::SetRegion(std::string region) {
    Machine::Current().region = std::move(region);
}

bool Device::IsNetworkReachable() {
    const Machine* machine = Machine::CurrentOrNull();
    if (machine != nullptr && machine->reachability) {
        return machine->reachability->IsReachable();
    }
    // The system's answer (the kernel's routes on Linux), read at most once a second of real time
    // whatever the game's clock does.
    static ThrottledReachability system(MakeSystemReachability(), 1.0);
    // The static source is built by the first call to get this far and then outlives runtimes, so
    // they share its one-second limit.
    return system.IsReachable();
}

void Device::InstallReachability(std::unique_ptr<INetworkReachability> reachability) {
    Machine::Current().reachability = std::move(reachability);
}

}  // namespace Engine
