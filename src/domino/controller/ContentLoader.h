#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "domino/controller/DominoSettings.h"
#include "domino/controller/GameContent.h"
#include "domino/controller/LoadResult.h"
#include "domino/model/DominoTileModel.h"
#include "domino/model/TilePictures.h"

namespace VornTemplates::Domino::Controller {

// Reads the tile set and the match settings from the asset folder and checks every field. Bad data
// never reaches the game: the first problem found comes back as one message naming the file, the
// tile (its position in the file's list, from 0) and the field, and the program stops with it.
//
// tiles.json is a list with one record per tile, each pair of pips once, its face and back named as the
// game draws them; match_settings.json is one object. Every field is required; fields the game does not
// know are ignored.
class ContentLoader {
public:
    static constexpr const char* kTilesFile = "tiles.json";
    static constexpr const char* kSettingsFile = "match_settings.json";
    // The deal hands out 7 + 7 tiles and keeps one apart, so a smaller set cannot start a game.
    static constexpr int kMinimumTiles = 15;
    static constexpr int kMaximumPips = Model::TilePictures::kMaximumPips;
    // The double-six set: the boneyard panel shows two rows of seven, all that is left of 28 tiles after
    // the deal, and a hand grows to 21 tiles at most. A larger set would leave tiles nobody can reach.
    static constexpr int kMaximumTiles = 28;
    // The files are a few kilobytes: a list of records, or one object, of plain values.
    static constexpr std::size_t kMaximumFileBytes = std::size_t{256} * 1024;
    static constexpr std::size_t kMaximumNesting = 8;
    // What a game can use: a slide or turn of a tile and a step of the domino bonus, the move hint's
    // waits, and the countdown of one game.
    static constexpr float kMaximumAnimationSeconds = 10.0f;
    static constexpr float kMaximumHintSeconds = 3600.0f;
    static constexpr float kMaximumCountdownSeconds = 86400.0f;

    static LoadResult<GameContent> Load(const std::string& assetDir);
    static LoadResult<std::vector<Model::DominoTileModel>> LoadTiles(const std::string& path);
    static LoadResult<DominoSettings> LoadSettings(const std::string& path);

    // The numbers of the ease table. Kept here so that data is checked without starting an animation.
    static bool IsEaseNumber(std::int64_t value);
};

}  // namespace VornTemplates::Domino::Controller
