#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// Whether the analytics stand-in can work here.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);

// The analytics stand-in: every event is one JSON line ({"event": name, "time": seconds since 1970 UTC})
// appended to a file in the data folder. The file is kept under a size cap: when the next line would
// pass it, the file becomes <name>.1 (replacing the older one) and a new file starts, so at most twice
// the cap is ever kept.
class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";
    static constexpr std::size_t kMaximumBytes = std::size_t{256} * 1024;

    // The events file in the data folder, or nothing when no data folder is set.
    static std::optional<std::filesystem::path> File();
    // Available when the events file can be written; Missing without a data folder.
    static DependencyStatus CheckDependencies();
    // Appends one event; false when it could not be written (nothing is kept then).
    static bool Record(std::string_view eventName, std::size_t maximumBytes = kMaximumBytes);
};

}  // namespace Engine
