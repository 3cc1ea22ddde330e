// The data loader on any bytes, as tiles.json and as match_settings.json: it must answer with the
// content or one message, never crash, hang or misbehave.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "FuzzRuntime.h"
#include "domino/controller/ContentLoader.h"

using VornTemplates::Domino::Controller::ContentLoader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRuntime::Get();
    static FuzzFile file;
    const std::string& path = file.Hold(data, size);

    const auto tiles = ContentLoader::LoadTiles(path);
    if (tiles.Ok() == !tiles.Error().empty()) {
        __builtin_trap();  // exactly one of the two
    }
    if (tiles.Ok() && (tiles.Value().size() < static_cast<std::size_t>(ContentLoader::kMinimumTiles) ||
                       tiles.Value().size() > static_cast<std::size_t>(ContentLoader::kMaximumTiles))) {
        __builtin_trap();
    }
    const auto settings = ContentLoader::LoadSettings(path);
    if (settings.Ok() == !settings.Error().empty()) {
        __builtin_trap();
    }
    FuzzRuntime::Get().EndInput();
    return 0;
}
