// The game's data files on any bytes, loaded together as a start loads them: the tile set and the match
// settings of the content folder, the app settings beside them and the remote-config file those name.
// The input holds the four files in that order, split at NUL bytes (which no JSON text holds); a file
// the input does not reach is missing. Every load must answer with its value or one message, never
// crash, hang or misbehave, and what the remote config keeps must be one object.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "FuzzRuntime.h"
#include "domino/controller/ContentLoader.h"
#include "engine/sdk/RemoteConfig.h"
#include "integration/AppSettingsLoader.h"

using VornTemplates::Domino::Controller::ContentLoader;

namespace {

// The name the seeds' app settings give the remote-config file, relative to their folder.
constexpr const char* kRemoteConfigFile = "remote_config.json";

template <typename Result>
void CheckOneAnswer(const Result& result) {
    if (result.Ok() == !result.Error().empty()) {
        __builtin_trap();  // exactly one of the two
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRuntime::Get();
    static const std::filesystem::path folder = FuzzFolder("data-files");
    const std::array<std::filesystem::path, 4> files = {
        folder / ContentLoader::kTilesFile, folder / ContentLoader::kSettingsFile,
        folder / AppSettingsLoader::kFile, folder / kRemoteConfigFile};
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    for (const auto& file : files) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (at > input.size()) {
            continue;
        }
        const std::size_t end = std::min(input.find('\0', at), input.size());
        std::ofstream(file, std::ios::binary)
            .write(input.data() + at, static_cast<std::streamsize>(end - at));
        at = end + 1;
    }

    const auto content = ContentLoader::Load(folder.string());
    CheckOneAnswer(content);
    if (content.Ok()) {
        const std::size_t tiles = content.Value().Tiles.size();
        if (tiles < static_cast<std::size_t>(ContentLoader::kMinimumTiles) ||
            tiles > static_cast<std::size_t>(ContentLoader::kMaximumTiles)) {
            __builtin_trap();
        }
    }
    // The game reads the app settings only once the content loaded; here they are read in any case, so
    // that every input reaches all three loaders.
    const auto settings = AppSettingsLoader::Load(files[2].string());
    CheckOneAnswer(settings);
    if (settings.Ok() && !settings.Value().remoteConfigFile.empty()) {
        Engine::RemoteConfig::Source source;
        source.file = settings.Value().remoteConfigFile;
        Engine::RemoteConfig config(source);
        config.SetDefaultsAsync({{"displayPopup", false}});
        config.FetchAsync();
        const bool fetched = config.GetInfo().lastFetchStatus == Engine::RemoteConfig::FetchStatus::Success;
        if (fetched == !config.LastError().empty()) {
            __builtin_trap();
        }
        config.ActivateAsync();
        const nlohmann::json popup = config.GetValue("displayPopup");
        if (!fetched && popup != nlohmann::json(false)) {
            __builtin_trap();  // a failed fetch keeps the defaults
        }
    }
    FuzzRuntime::Get().EndInput();
    return 0;
}
