#include "domino/controller/ContentLoader.h"

#include "engine/core/JsonFile.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace VornTemplates::Domino::Controller {

namespace {

using Json = nlohmann::json;

constexpr const char* kSecondsText = "a number of seconds, 0 or more";
constexpr const char* kEaseText =
    "an ease number (0, 10-12, 20-22, 30-32, 40-42, 50-52, 60-62, 70-72, 80-82, 90-92 or 100-102)";
constexpr const char* kPictureText = "a picture name (text that is not empty)";

std::optional<Json> ReadJson(const std::string& path, std::string& error) {
    return Engine::ReadJsonFile(path, error);
}

// Checks the fields of one object, stopping at the first problem. `where` starts every message.
class FieldReader {
public:
    FieldReader(const Json& object, std::string where) : _object(object), _where(std::move(where)) {}

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    std::int32_t Whole(const char* name, std::int64_t min, std::int64_t max, const std::string& what) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return 0;
        }
        const std::optional<std::int64_t> number = WholeNumber(*value);
        if (!number || *number < min || *number > max) {
            Fail(name, what);
            return 0;
        }
        return static_cast<std::int32_t>(*number);
    }

    std::int32_t Ease(const char* name) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return 0;
        }
        const std::optional<std::int64_t> number = WholeNumber(*value);
        if (!number || !ContentLoader::IsEaseNumber(*number)) {
            Fail(name, kEaseText);
            return 0;
        }
        return static_cast<std::int32_t>(*number);
    }

    float Seconds(const char* name) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return 0.0f;
        }
        if (!value->is_number() || value->get<double>() < 0.0 ||
            value->get<double>() > static_cast<double>(std::numeric_limits<float>::max())) {
            Fail(name, kSecondsText);
            return 0.0f;
        }
        return value->get<float>();
    }

    bool Flag(const char* name) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return false;
        }
        if (!value->is_boolean()) {
            Fail(name, "true or false");
            return false;
        }
        return value->get<bool>();
    }

    std::string Picture(const char* name) {
        const Json* value = Find(name);
        if (value == nullptr) {
            return {};
        }
        if (!value->is_string() || value->get<std::string>().empty()) {
            Fail(name, kPictureText);
            return {};
        }
        return value->get<std::string>();
    }

private:
    // Null once a problem was found, so that only the first one is reported.
    const Json* Find(const char* name) {
        if (Failed()) {
            return nullptr;
        }
        const auto it = _object.find(name);
        if (it == _object.end()) {
            _error = _where + "field '" + name + "' is missing";
            return nullptr;
        }
        return &*it;
    }

    void Fail(const char* name, const std::string& what) {
        _error = _where + "field '" + name + "' must be " + what;
    }

    static std::optional<std::int64_t> WholeNumber(const Json& value) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(number);
        }
        if (value.is_number_integer()) {
            return value.get<std::int64_t>();
        }
        return std::nullopt;
    }

    const Json& _object;
    std::string _where;
    std::string _error;
};

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

}  // namespace

bool ContentLoader::IsEaseNumber(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max() &&
           Engine::IsValidEase(static_cast<std::int32_t>(value));
}

LoadResult<std::vector<Model::DominoTileModel>> ContentLoader::LoadTiles(const std::string& path) {
    using Result = LoadResult<std::vector<Model::DominoTileModel>>;
    std::string error;
    const std::optional<Json> document = ReadJson(path, error);
    if (!document) {
        return Result::Failure(error);
    }
    if (!document->is_array()) {
        return Result::Failure(path + ": must hold a list of tile records");
    }

    std::vector<Model::DominoTileModel> tiles;
    std::map<std::int32_t, std::size_t> positionOfIndex;
    for (std::size_t i = 0; i < document->size(); ++i) {
        const Json& record = (*document)[i];
        const std::string where = path + ": tile " + std::to_string(i) + ": ";
        if (!record.is_object()) {
            return Result::Failure(where + "must be an object of tile fields");
        }
        FieldReader read(record, where);
        Model::DominoTileModel tile;
        tile.TimeMovement = read.Seconds("TimeMovement");
        tile.EaseMovement = read.Ease("EaseMovement");
        tile.TimeRotation = read.Seconds("TimeRotation");
        tile.EaseRotation = read.Ease("EaseRotation");
        tile.Visual = read.Picture("Visual");
        tile.VisualBack = read.Picture("VisualBack");
        tile.Index = read.Whole("Index", kInt32Min, kInt32Max, "a whole number");
        const std::string pips = "a whole number from 0 to " + std::to_string(kMaximumPips);
        tile.UpValue = read.Whole("UpValue", 0, kMaximumPips, pips);
        tile.DownValue = read.Whole("DownValue", 0, kMaximumPips, pips);
        if (read.Failed()) {
            return Result::Failure(read.Error());
        }
        const auto [it, inserted] = positionOfIndex.emplace(tile.Index, i);
        if (!inserted) {
            return Result::Failure(where + "field 'Index' repeats " + std::to_string(tile.Index) +
                                   ", already used by tile " + std::to_string(it->second));
        }
        tiles.push_back(std::move(tile));
    }
    if (tiles.size() < static_cast<std::size_t>(kMinimumTiles)) {
        return Result::Failure(path + ": holds " + std::to_string(tiles.size()) +
                               " tiles; a game needs at least " + std::to_string(kMinimumTiles));
    }
    return Result::Success(std::move(tiles));
}

LoadResult<DominoSettings> ContentLoader::LoadSettings(const std::string& path) {
    using Result = LoadResult<DominoSettings>;
    std::string error;
    const std::optional<Json> document = ReadJson(path, error);
    if (!document) {
        return Result::Failure(error);
    }
    if (!document->is_object()) {
        return Result::Failure(path + ": must hold one object of match settings");
    }
    FieldReader read(*document, path + ": ");
    DominoSettings settings;
    settings.PointsEndMatch = read.Whole("PointsEndMatch", 0, kInt32Max, "a whole number, 0 or more");
    settings.TimerSecsEndMatch = read.Seconds("TimerSecsEndMatch");
    settings.ActiveAssistant = read.Flag("ActiveAssistant");
    settings.AssistantSecsShow = read.Seconds("AssistantSecsShow");
    settings.AssistantSecsHide = read.Seconds("AssistantSecsHide");
    settings.timeScaleOnDominoFeedback = read.Seconds("timeScaleOnDominoFeedback");
    settings.easeScaleOnDominoFeedback = read.Ease("easeScaleOnDominoFeedback");
    settings.timeMoveOnDominoFeedback = read.Seconds("timeMoveOnDominoFeedback");
    settings.easeMoveOnDominoFeedback = read.Ease("easeMoveOnDominoFeedback");
    if (read.Failed()) {
        return Result::Failure(read.Error());
    }
    return Result::Success(settings);
}

LoadResult<GameContent> ContentLoader::Load(const std::string& assetDir) {
    using Result = LoadResult<GameContent>;
    const std::filesystem::path dir(assetDir);
    auto tiles = LoadTiles((dir / kTilesFile).string());
    if (!tiles.Ok()) {
        return Result::Failure(tiles.Error());
    }
    const auto settings = LoadSettings((dir / kSettingsFile).string());
    if (!settings.Ok()) {
        return Result::Failure(settings.Error());
    }
    GameContent content;
    content.Tiles = std::move(tiles.Value());
    content.Settings = settings.Value();
    return Result::Success(std::move(content));
}

}  // namespace VornTemplates::Domino::Controller
