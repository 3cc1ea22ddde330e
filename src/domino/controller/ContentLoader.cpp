/*
 * Turns two JSON files into checked game data: a list of tile records and one object of match
 * settings. Load reads the tiles first and then the settings, and joins them into one result only
 * when both succeed. Each loader opens its file under size and nesting limits, checks the outer
 * shape, then pulls the fields through a reader that remembers a problem until it is asked. Tiles
 * also get checks that a single field cannot show: picture names against pips, repeats, and the
 * size of the set. Nothing is shared between calls, and a failure carries its message instead of
 * partial data.
 */
#include "domino/controller/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/JsonFieldReader.h"
#include "engine/core/JsonFile.h"
#include "engine/tween/Ease.h"

namespace VornTemplates::Domino::Controller {

namespace {

using Json = nlohmann::json;

// "10" or "0.5": the bound as a player would write it.
std::string SecondsText(float seconds) {
    // to_string writes six decimals, so 10 becomes "10.000000". Trimming zeros stops at the point,
    // which protects the zero in "10", and the bare point is dropped next; 0.5 ends as "0.5".
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}
// Written out by hand, while the test itself asks the engine's ease table: a change to the
// accepted numbers has to be made here too, or the message misleads.
constexpr const char* kEaseText =
    "an ease number (0, 10-12, 20-22, 30-32, 40-42, 50-52, 60-62, 70-72, 80-82, 90-92 or 100-102)";
constexpr const char* kPictureText = "a picture name (text that is not empty)";

// Empty when the file could not be read within the limits; the callers then pass the error text on
// as it is.
std::optional<Json> ReadJson(const std::string& path, std::string& error) {
    return Engine::ReadJsonFile(path, error, ContentLoader::kMaximumFileBytes,
                                ContentLoader::kMaximumNesting);
}

// The fields of the game's own shapes, read with the engine's reader (the first problem wins).
float Seconds(Engine::JsonFieldReader& read, const char* name, float maximum) {
    // Beyond what a game can use, a time breaks the game (a countdown too long to show, a slide that
    // never ends).
    return read.Number(name, 0.0, static_cast<double>(maximum), false,
                       "a number of seconds from 0 to " + SecondsText(maximum));
}

std::int32_t Ease(Engine::JsonFieldReader& read, const char* name) {
    return read.Whole(name, ContentLoader::IsEaseNumber, kEaseText);
}

std::string Picture(Engine::JsonFieldReader& read, const char* name) {
    return read.Text(
        name, [](const std::string& text) { return !text.empty(); }, kPictureText);
}

// "...: field 'Visual' must name the face of its pips, "tile_0_2" (not "tile_9_9")".
std::string OtherPicture(const std::string& where, const char* field, const char* what,
                         const std::string& expected, const std::string& found) {
    std::string message = where;
    message += "field '";
    message += field;
    message += "' must name ";
    message += what;
    message += ", \"" + expected + "\" (not \"" + found + "\")";
    return message;
}

// Below this the Expert hardly thinks; above it the computer's pause would stretch past what a player
// waits for.
constexpr std::int64_t kMinimumThinkMs = 10;
constexpr std::int64_t kMaximumThinkMs = 2000;
constexpr std::int64_t kMaximumPlayouts = 1'000'000;

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

}  // namespace

// The range is tested before the cast, because narrowing wraps: 4294967296 would turn into 0,
// which is an accepted ease.
bool ContentLoader::IsEaseNumber(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max() &&
           Engine::IsValidEase(static_cast<std::int32_t>(value));
}

LoadResult<std::vector<Model::DominoTileModel>> ContentLoader::LoadTiles(const std::string& path) {
    using Result = LoadResult<std::vector<Model::DominoTileModel>>;
    std::string error;
    const std::optional<Json> document = ReadJson(path, error);
    // Tests whether a document was read at all, not what it holds; the kind of value is checked
    // next.
    if (!document) {
        return Result::Failure(error);
    }
    if (!document->is_array()) {
        return Result::Failure(path + ": must hold a list of tile records");
    }

    // Checked before any record is read, so an oversized list is refused whole. The lower limit
    // waits until after the loop, so a short list with a bad record reports the record.
    if (document->size() > static_cast<std::size_t>(kMaximumTiles)) {
        return Result::Failure(path + ": holds " + std::to_string(document->size()) +
                               " tiles; a set has at most " + std::to_string(kMaximumTiles) +
                               " (double six: the boneyard panel shows 14 tiles)");
    }

    std::vector<Model::DominoTileModel> tiles;
    // Both maps hold the position in the list, not the tile, so that a repeat can name the earlier
    // record in its message.
    std::map<std::int32_t, std::size_t> positionOfIndex;
    // Each pair of pips, smaller first, and the tile that has it.
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> positionOfPips;
    for (std::size_t i = 0; i < document->size(); ++i) {
        const Json& record = (*document)[i];
        const std::string where = path + ": tile " + std::to_string(i) + ": ";
        if (!record.is_object()) {
            return Result::Failure(where + "must be an object of tile fields");
        }
        // The reads below run straight through without a test after each one. Their order decides
        // which field is reported when several are wrong.
        Engine::JsonFieldReader read(record, where);
        Model::DominoTileModel tile;
        tile.TimeMovement = Seconds(read, "TimeMovement", kMaximumAnimationSeconds);
        tile.EaseMovement = Ease(read, "EaseMovement");
        tile.TimeRotation = Seconds(read, "TimeRotation", kMaximumAnimationSeconds);
        tile.EaseRotation = Ease(read, "EaseRotation");
        tile.Visual = Picture(read, "Visual");
        tile.VisualBack = Picture(read, "VisualBack");
        tile.Index = read.Whole("Index", kInt32Min, kInt32Max, "a whole number");
        const std::string pips = "a whole number from 0 to " + std::to_string(kMaximumPips);
        tile.UpValue = read.Whole("UpValue", 0, kMaximumPips, pips);
        tile.DownValue = read.Whole("DownValue", 0, kMaximumPips, pips);
        // Has to come before the values are used: the picture and repeat checks below count on
        // pips within range and names that were really read.
        if (read.Failed()) {
            return Result::Failure(read.Error());
        }
        // A name the game draws no picture for would leave the tile without its face (or its back).
        const std::string face = Model::TilePictures::Face(tile.UpValue, tile.DownValue);
        if (tile.Visual != face) {
            return Result::Failure(OtherPicture(where, "Visual", "the face of its pips", face, tile.Visual));
        }
        if (tile.VisualBack != Model::TilePictures::kBack) {
            return Result::Failure(OtherPicture(where, "VisualBack", "the tiles' back",
                                                Model::TilePictures::kBack, tile.VisualBack));
        }
        // emplace leaves an existing entry alone, so on a repeat the iterator leads to the earlier
        // tile. With Index 7 on tiles 3 and 9, the message is about tile 9 and names tile 3 as the
        // one using it.
        const auto [it, inserted] = positionOfIndex.emplace(tile.Index, i);
        if (!inserted) {
            return Result::Failure(where + "field 'Index' repeats " + std::to_string(tile.Index) +
                                   ", already used by tile " + std::to_string(it->second));
        }
        // Ordering the pips makes 5|2 and 2|5 the same key, so a turned tile counts as a repeat.
        // minmax returns references into the tile, which must therefore stay in place until the
        // message is built; make_pair copies the numbers for the map.
        const auto pair = std::minmax(tile.UpValue, tile.DownValue);
        const auto [twin, unique] = positionOfPips.emplace(std::make_pair(pair.first, pair.second), i);
        if (!unique) {
            return Result::Failure(where + "fields 'UpValue' and 'DownValue' repeat the tile " +
                                   std::to_string(pair.first) + "|" + std::to_string(pair.second) +
                                   " of tile " + std::to_string(twin->second));
        }
        // Moved only after the last check, since the messages above still read from the tile. The
        // list keeps the file's order.
        tiles.push_back(std::move(tile));
    }
    if (tiles.size() < static_cast<std::size_t>(kMinimumTiles)) {
        return Result::Failure(path + ": holds " + std::to_string(tiles.size()) +
                               " tiles; a game needs at least " + std::to_string(kMinimumTiles));
    }
    return Result::Success(std::move(tiles));
}

// The outer value must be an object before the reader is built on it. Fields are independent here:
// each is held to its own range, and none is compared with another.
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
    Engine::JsonFieldReader read(*document, path + ": ");
    DominoSettings settings;
    settings.PointsEndMatch = read.Whole("PointsEndMatch", 0, kInt32Max, "a whole number, 0 or more");
    settings.TimerSecsEndMatch = Seconds(read, "TimerSecsEndMatch", kMaximumCountdownSeconds);
    settings.ActiveAssistant = read.Flag("ActiveAssistant");
    settings.AssistantSecsShow = Seconds(read, "AssistantSecsShow", kMaximumHintSeconds);
    settings.AssistantSecsHide = Seconds(read, "AssistantSecsHide", kMaximumHintSeconds);
    settings.timeScaleOnDominoFeedback = Seconds(read, "timeScaleOnDominoFeedback", kMaximumAnimationSeconds);
    settings.easeScaleOnDominoFeedback = Ease(read, "easeScaleOnDominoFeedback");
    settings.timeMoveOnDominoFeedback = Seconds(read, "timeMoveOnDominoFeedback", kMaximumAnimationSeconds);
    settings.easeMoveOnDominoFeedback = Ease(read, "easeMoveOnDominoFeedback");
    // The bounds go into both the check and the message, so the text follows the constants: "from
    // 10 to 2000" as they stand.
    settings.ExpertThinkMs =
        read.Whole("ExpertThinkMs", kMinimumThinkMs, kMaximumThinkMs,
                   "a whole number of milliseconds from " + std::to_string(kMinimumThinkMs) + " to " +
                       std::to_string(kMaximumThinkMs));
    settings.ExpertPlayouts =
        read.Whole("ExpertPlayouts", 1, kMaximumPlayouts,
                   "a whole number of games from 1 to " + std::to_string(kMaximumPlayouts));
    if (read.Failed()) {
        return Result::Failure(read.Error());
    }
    return Result::Success(settings);
}

// With both files bad, only the tiles' problem is reported, because the settings are not opened
// until the tiles pass.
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
    // Moves the list out of the result instead of copying it, which is why the tiles' result is
    // not const while the settings' one is.
    content.Tiles = std::move(tiles.Value());
    content.Settings = settings.Value();
    return Result::Success(std::move(content));
}

}  // namespace VornTemplates::Domino::Controller
