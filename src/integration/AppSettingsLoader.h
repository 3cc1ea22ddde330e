#pragma once

#include <string>

#include "domino/controller/LoadResult.h"
#include "integration/AppSettings.h"

// Reads app_settings.json with the rules of the game's other data files: every field is required,
// fields the game does not know are ignored, and the first problem comes back as one message naming
// the file and the field, with which the program stops.
class AppSettingsLoader {
public:
    static constexpr const char* kFile = "app_settings.json";
    static constexpr std::size_t kMaximumIdLength = 256;
    // A CA bundle larger than this is no bundle a partner would send.
    static constexpr std::size_t kMaximumCaFileBytes = std::size_t{1} << 20;

    static VornTemplates::Domino::Controller::LoadResult<AppSettings> Load(const std::string& path);
};
