#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// The folder the services keep their own files in (the advertising id, the analytics events), on the
// current runtime's machine. None is set until the app chooses one: runs that must leave nothing behind
// (headless, bots, most tests) never write there.
class DataDirectory {
public:
    static const std::optional<std::filesystem::path>& Get();
    static void Set(std::filesystem::path path);
    static void Clear();
};

}  // namespace Engine
