/*
 * Writes events to a local file and tells beforehand whether that can work. Both the check and the
 * write take the path from File, create its folder and open the file through the same helper, so
 * the check meets the same obstacles as a real write. No descriptor stays open between calls and
 * the class keeps no state in memory, so the calls need no set order.
 */
#include "engine/sdk/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WriteFully.h"

namespace Engine {

namespace {
// The events say what the player did and when: the file is the player's alone (0600), whatever the
// umask or an earlier mode, and a link put in its place is not followed.
int OpenPrivateForAppend(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The mode given to open counts only for a file that open creates, so an existing file needs
    // this second step. If it fails, the file is not used at all.
    if (fd >= 0 && ::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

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
    // The error code is not looked at: if the folder could not be made, the open below fails and
    // reports it.
    std::filesystem::create_directories(file->parent_path(), ec);
    const int fd = OpenPrivateForAppend(*file);
    if (fd < 0) {
        return DependencyStatus::UnavailableOther;
    }
    ::close(fd);
    return DependencyStatus::Available;
}

bool AnalyticsLog::Record(std::string_view eventName, std::size_t maximumBytes) {
    const auto file = File();
    if (!file) {
        return false;
    }
    const nlohmann::json event = {{"event", eventName}, {"time", WallClock::NowUtcSeconds()}};
    // Bytes of the name that are not valid UTF-8 are replaced; the default handler would throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    const auto size = std::filesystem::file_size(*file, ec);
    // Without a file yet, file_size sets ec and nothing is renamed. With a cap of 100 and 80 bytes
    // held, a line of 30 moves the file aside, while a line of 20 makes exactly 100 and still goes
    // in.
    if (!ec && size + line.size() > maximumBytes) {
        std::filesystem::rename(*file, file->string() + ".1", ec);
    }
    const int fd = OpenPrivateForAppend(*file);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteFully(fd, line);
    // close comes first in the expression, so the descriptor is released even after a failed
    // write.
    return ::close(fd) == 0 && written;
}

}  // namespace Engine
