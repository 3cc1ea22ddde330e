#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// The folder the services keep their own files in (the advertising id, the analytics events). None is
// set until the app chooses one: runs that must leave nothing behind (headless, bots, most tests) never
// write there.
class DataDirectory {
public:
    static const std::optional<std::filesystem::path>& Get() { return _path; }
    static void Set(std::filesystem::path path) { _path = std::move(path); }
    static void Clear() { _path.reset(); }

private:
    static inline std::optional<std::filesystem::path> _path;
};

}  // namespace Engine
