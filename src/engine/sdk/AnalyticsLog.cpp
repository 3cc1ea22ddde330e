/*
 * Appends analytics events as JSON lines to a file in the data folder, rotating it by size.
 * Nothing stays open between calls: each one looks up the path again and opens the file itself.
 */
#include "engine/sdk/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/WallClock.h"

namespace Engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

std::optional<std::filesystem::path> AnalyticsLog::File() {
    const auto& directory = DataDirectory::Get();
    if (!directory) {
        return std::nullopt;
    }
    return *directory / kFileName;
}

DependencyStatus AnalyticsLog::CheckDependencies() {
    const auto file = File();
    if (!file) {
        return DependencyStatus::UnavailableMissing;
    }
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    // Append mode creates a missing file but leaves existing events untouched. A folder that could
    // not be created shows up here as a failed open.
    std::ofstream probe(*file, std::ios::app);
    return probe.good() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

bool AnalyticsLog::Record(std::string_view eventName, std::size_t maximumBytes) {
    const auto file = File();
    if (!file) {
        return false;
    }
    const nlohmann::json event = {{"event", eventName}, {"time", WallClock::NowUtcSeconds()}};
    // Invalid UTF-8 in the name is replaced, where the default handler would throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    const auto size = std::filesystem::file_size(*file, ec);
    // A missing file sets ec and skips the rotation. With the default cap of 262144, a file of
    // 262100 bytes and a line of 50 rotates, while a line of 44 still fits.
    if (!ec && size + line.size() > maximumBytes) {
        std::filesystem::rename(*file, file->string() + ".1", ec);
    }
    // Binary mode keeps the newline one byte on every platform, matching the size counted above.
    std::ofstream out(*file, std::ios::app | std::ios::binary);
    out << line;
    // Flushed first, so a failed write shows in the result.
    out.flush();
    return out.good();
}

}  // namespace Engine
