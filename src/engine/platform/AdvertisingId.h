#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The device's advertising identifier. A phone has one from the system; on the desktop it is a random
// id made once per install and kept in the data folder, readable by the player only (mode 0600). It is
// random, never derived from the machine, so it tells nothing about the player. It is written the way
// the preference file is: into a new file of a unique name (never through a link that stands in its
// way), flushed, then renamed over the old one.
class AdvertisingId {
public:
    // The id kept in `file`, made and stored first when there is none (or it is damaged). Empty when
    // none could be made or stored: then there is no id, which the partner treats as unknown.
    static std::string LoadOrCreate(const std::filesystem::path& file);
    // Removes the stored id (the player withdrew consent). True when there was one to remove.
    static bool Delete(const std::filesystem::path& file);
    // A lowercase version-4 UUID, the form the phones use.
    static bool IsWellFormed(std::string_view id);

private:
    static std::string NewId();
};

}  // namespace Engine
