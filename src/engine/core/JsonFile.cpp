#include "engine/core/JsonFile.h"

#include "engine/core/DataFile.h"
#include "engine/core/JsonText.h"

namespace Engine {

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error,
                                           std::size_t maximumBytes, std::size_t maximumNesting) {
    const DataFileRead file = DataFile::Read(path, maximumBytes);
    if (!file.Ok()) {
        error = path + ": " + file.Describe(maximumBytes);
        return std::nullopt;
    }
    JsonParse parsed = JsonText::Parse(file.text, maximumNesting);
    if (!parsed.value) {
        error = path + ": " + parsed.Describe(maximumNesting);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

}  // namespace Engine
