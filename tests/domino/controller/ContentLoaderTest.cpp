/*
 * Checks how ContentLoader turns the two JSON files of an asset folder into tiles and settings,
 * and the exact text it gives when a file cannot be used. The fixture works out both file paths,
 * GoodTiles and GoodSettings build valid documents in memory, and Write puts them on disk for
 * Load, which takes the folder, or LoadSettings, which takes one path. The failure tests change
 * one thing in otherwise good data and compare the whole error, so rewording a loader message
 * means changing it here too. The shipped assets are read from their own folder, and the defaults
 * and the ease table are checked without files.
 */
#include "domino/controller/ContentLoader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VornTemplates::Domino;
using Controller::ContentLoader;
using Controller::DominoSettings;
using Json = nlohmann::json;

// A scratch asset folder per test, removed afterwards.
class ContentLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests that run at the same time in separate
        // processes out of each other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("domino_content_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // A run that died before TearDown can leave a folder behind, and process ids are reused,
        // so old files are cleared before the folder is made.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Expected errors start with this string, so it must come out the same as the path the
        // loader builds from the folder and its file name.
        tilesPath = (dir / ContentLoader::kTilesFile).string();
        settingsPath = (dir / ContentLoader::kSettingsFile).string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Binary mode keeps line ends as given, so the byte sizes and column numbers in the expected
    // messages hold. The stream closes on return, which puts the text on disk before the loader
    // opens it.
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    // Builds the first `count` tiles of a double-six set, with down never below up so that no pair
    // comes twice. The cases rely on the resulting positions: 0|0 to 0|6 take 0 to 6 and 1|1
    // starts at 7, so record 2 is 0|2 and record 9 is 1|3. A count above 28 still gives 28.
    static Json GoodTiles(int count = 28) {
        Json tiles = Json::array();
        int index = 0;
        for (int up = 0; up <= 6 && index < count; ++up) {
            for (int down = up; down <= 6 && index < count; ++down, ++index) {
                // The Index equals the position in the list, which is why a message about "tile 3"
                // and the record t[3] mean the same tile.
                tiles.push_back({{"Index", index},
                                 {"UpValue", up},
                                 {"DownValue", down},
                                 {"Visual", "tile_" + std::to_string(up) + "_" + std::to_string(down)},
                                 {"VisualBack", "tile_back"},
                                 {"TimeMovement", 0.2},
                                 {"EaseMovement", 0},
                                 {"TimeRotation", 0.2},
                                 {"EaseRotation", 0}});
            }
        }
        return tiles;
    }

    // Holds a full set of fields, since a missing one is an error and not a request for the
    // default. The list of name and value pairs becomes a JSON object because each inner list has
    // two items and starts with a string.
    static Json GoodSettings() {
        return {{"PointsEndMatch", 100},           {"TimerSecsEndMatch", 300},
                {"ActiveAssistant", true},         {"AssistantSecsShow", 10},
                {"AssistantSecsHide", 5},          {"timeScaleOnDominoFeedback", 0.15},
                {"easeScaleOnDominoFeedback", 81}, {"timeMoveOnDominoFeedback", 0.12},
                {"easeMoveOnDominoFeedback", 30},  {"ExpertThinkMs", 200},
                {"ExpertPlayouts", 2000}};
    }

    std::filesystem::path dir;
    std::string tilesPath;
    std::string settingsPath;
};

TEST_F(ContentLoaderTest, ShippedAssetsHoldADoubleSixSetAndTheDefaultSettings) {
    const auto content = ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
    ASSERT_TRUE(content.Ok()) << content.Error();
    const auto& tiles = content.Value().Tiles;
    // Stops the test on a wrong count, as front() and back() below need a list that is not empty.
    ASSERT_EQ(tiles.size(), 28u);
    std::set<std::pair<int, int>> pairs;
    std::set<int> indices;
    std::set<std::string> faces;
    for (const auto& tile : tiles) {
        // The lower pip goes first, so a tile and its turned copy count as one pair. With no pip
        // above 6 there are 7 doubles and 21 mixed pairs, so 28 different pairs make the complete
        // set.
        pairs.insert({std::min(tile.UpValue, tile.DownValue), std::max(tile.UpValue, tile.DownValue)});
        indices.insert(tile.Index);
        faces.insert(tile.Visual);
        EXPECT_LE(std::max(tile.UpValue, tile.DownValue), 6);
        EXPECT_EQ(tile.VisualBack, "tile_back");
        EXPECT_FLOAT_EQ(tile.TimeMovement, 0.2f);
        EXPECT_FLOAT_EQ(tile.TimeRotation, 0.2f);
        EXPECT_EQ(tile.EaseMovement, 0);
        EXPECT_EQ(tile.EaseRotation, 0);
        // Place is not among the fields of a tile record; this is the value a tile has straight
        // after loading.
        EXPECT_EQ(tile.Place, Model::TilePlace::Board);
    }
    EXPECT_EQ(pairs.size(), 28u);
    EXPECT_EQ(faces.size(), 28u);
    // 28 different numbers with 0 as the lowest and 27 as the highest leave no gap.
    EXPECT_EQ(indices.size(), 28u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 27);
    EXPECT_EQ(tiles.front().Visual, "tile_0_0");
    EXPECT_EQ(tiles.back().Visual, "tile_6_6");
    // Ties the shipped settings file to the defaults in the code: changing one without the other
    // fails here.
    EXPECT_EQ(content.Value().Settings, DominoSettings{});
}

// Spells the numbers out because the comparison with the shipped file would still pass if the file
// and the defaults were changed together.
TEST_F(ContentLoaderTest, DefaultSettingsAreTheRulesNumbers) {
    const DominoSettings settings;
    EXPECT_EQ(settings.PointsEndMatch, 100);
    EXPECT_FLOAT_EQ(settings.TimerSecsEndMatch, 300.0f);
    EXPECT_TRUE(settings.ActiveAssistant);
    EXPECT_FLOAT_EQ(settings.AssistantSecsShow, 10.0f);
    EXPECT_FLOAT_EQ(settings.AssistantSecsHide, 5.0f);
    EXPECT_FLOAT_EQ(settings.timeScaleOnDominoFeedback, 0.15f);
    EXPECT_EQ(settings.easeScaleOnDominoFeedback, 81);
    EXPECT_FLOAT_EQ(settings.timeMoveOnDominoFeedback, 0.12f);
    EXPECT_EQ(settings.easeMoveOnDominoFeedback, 30);
}

TEST_F(ContentLoaderTest, StoredSettingsOverrideTheDefaults) {
    Json settings = GoodSettings();
    // The three new values differ from the defaults, so a loader that ignored the file would be
    // caught. They cover a whole number, a flag and an ease number, with 102 the last entry of the
    // ease table.
    settings["PointsEndMatch"] = 150;
    settings["ActiveAssistant"] = false;
    settings["easeMoveOnDominoFeedback"] = 102;
    Write(settingsPath, settings.dump());
    const auto loaded = ContentLoader::LoadSettings(settingsPath);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded.Value().PointsEndMatch, 150);
    EXPECT_FALSE(loaded.Value().ActiveAssistant);
    EXPECT_EQ(loaded.Value().easeMoveOnDominoFeedback, 102);
}

TEST_F(ContentLoaderTest, EaseNumbersAreExactlyTheTable) {
    std::vector<int> accepted;
    // The range runs past both ends of the table and through its gaps. Apart from 0, the accepted
    // numbers are the tens from 10 to 100 with a last digit of 0, 1 or 2: 31 and 32 pass, 33 does
    // not.
    for (int n = -5; n <= 120; ++n) {
        if (ContentLoader::IsEaseNumber(n)) {
            accepted.push_back(n);
        }
    }
    EXPECT_EQ(accepted, (std::vector<int>{0,  10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42,  50,  51, 52,
                                          60, 61, 62, 70, 71, 72, 80, 81, 82, 90, 91, 92, 100, 101, 102}));
}

TEST_F(ContentLoaderTest, BadDataFilesGiveOneMessageNamingFileAndField) {
    const std::string pips = "must be a whole number from 0 to 9";
    const std::string ease =
        "must be an ease number (0, 10-12, 20-22, 30-32, 40-42, 50-52, 60-62, 70-72, 80-82, 90-92 or "
        "100-102)";
    // The limit depends on what the seconds are for: 60 is too long for an animation step but
    // within the range of a hint, and a countdown may last up to a day.
    const std::string animationSeconds = "must be a number of seconds from 0 to 10";
    const std::string hintSeconds = "must be a number of seconds from 0 to 3600";
    const std::string countdownSeconds = "must be a number of seconds from 0 to 86400";
    const std::string picture = "must be a picture name (text that is not empty)";

    // Each case spoils the good files in one way; `tiles` says which file the message must name.
    struct Case {
        // Shown when a case fails, but also read by the loop below: the word "missing" in a case
        // with no spoil and no raw tiles means the file is not written at all.
        std::string what;
        // Changes the good documents in place; null when the case uses raw text or leaves a file
        // out.
        std::function<void(Json& tiles, Json& settings)> spoil;
        bool tiles;
        std::string message;  // after "<file>: "
        // Written as it stands when the case is about the tiles and has no spoil, for text that a
        // Json value cannot hold, such as broken syntax or 1e400.
        std::string rawTiles = {};
        // Takes the place of the settings document whenever it is not empty.
        std::string rawSettings = {};
    };
    const std::vector<Case> cases = {
        {"tile file missing", nullptr, true, "file not found"},
        {"malformed tiles", nullptr, true, "not valid JSON near line 2, column 15",
         "[\n  {\"Index\": 0,,}\n]"},
        {"empty tiles file", nullptr, true, "not valid JSON near line 1, column 1", ""},
        {"not a list", [](Json& t, Json&) { t = Json::object(); }, true, "must hold a list of tile records"},
        {"record not an object", [](Json& t, Json&) { t[3] = 5; }, true,
         "tile 3: must be an object of tile fields"},
        {"missing field", [](Json& t, Json&) { t[3].erase("UpValue"); }, true,
         "tile 3: field 'UpValue' is missing"},
        {"pips as text", [](Json& t, Json&) { t[3]["UpValue"] = "3"; }, true,
         "tile 3: field 'UpValue' " + pips},
        {"pips above 9", [](Json& t, Json&) { t[3]["UpValue"] = 10; }, true,
         "tile 3: field 'UpValue' " + pips},
        {"pips below 0", [](Json& t, Json&) { t[0]["DownValue"] = -1; }, true,
         "tile 0: field 'DownValue' " + pips},
        {"pips with a fraction", [](Json& t, Json&) { t[4]["DownValue"] = 2.5; }, true,
         "tile 4: field 'DownValue' " + pips},
        {"ease off the table", [](Json& t, Json&) { t[1]["EaseMovement"] = 5; }, true,
         "tile 1: field 'EaseMovement' " + ease},
        {"ease past the table", [](Json& t, Json&) { t[1]["EaseRotation"] = 103; }, true,
         "tile 1: field 'EaseRotation' " + ease},
        {"ease by name", [](Json& t, Json&) { t[1]["EaseRotation"] = "Linear"; }, true,
         "tile 1: field 'EaseRotation' " + ease},
        {"negative duration", [](Json& t, Json&) { t[2]["TimeMovement"] = -0.1; }, true,
         "tile 2: field 'TimeMovement' " + animationSeconds},
        {"duration as text", [](Json& t, Json&) { t[2]["TimeRotation"] = "fast"; }, true,
         "tile 2: field 'TimeRotation' " + animationSeconds},
        {"a slide that never ends", [](Json& t, Json&) { t[2]["TimeMovement"] = 3e38; }, true,
         "tile 2: field 'TimeMovement' " + animationSeconds},
        {"a turn just past the bound", [](Json& t, Json&) { t[0]["TimeRotation"] = 10.5; }, true,
         "tile 0: field 'TimeRotation' " + animationSeconds},
        {"a number too large for a double in the tiles", nullptr, true,
         "holds a number too large to use near line 1, column 30", "[{\"Index\": 0, \"UpValue\": 1e400}]"},
        {"tiles nested without end", nullptr, true, "nests lists or objects deeper than 8 levels",
         std::string(100000, '[') + std::string(100000, ']')},
        {"tile file too large", nullptr, true, "is larger than 262144 bytes",
         "[" + std::string(300000, ' ') + "]"},
        {"one tile more than the boneyard panel can show",
         [](Json& t, Json&) {
             t.push_back(t[0]);
             // The copy gets an unused index but keeps the pips 0|0 of tile 0. The message
             // expected is about the count, so the count has to be checked before repeated tiles.
             t.back()["Index"] = 28;
         },
         true, "holds 29 tiles; a set has at most 28 (double six: the boneyard panel shows 14 tiles)"},
        {"a double-nine set",
         [](Json& t, Json&) {
             // Adds 27 copies to the 28 good tiles, which makes 55, the size of a double-nine set.
             for (int i = 28; i < 55; ++i) {
                 t.push_back(t[0]);
                 t.back()["Index"] = i;
             }
         },
         true, "holds 55 tiles; a set has at most 28 (double six: the boneyard panel shows 14 tiles)"},
        {"a face the game does not draw", [](Json& t, Json&) { t[2]["Visual"] = "tile_0_2_gold"; }, true,
         "tile 2: field 'Visual' must name the face of its pips, \"tile_0_2\" (not \"tile_0_2_gold\")"},
        {"the face of other pips", [](Json& t, Json&) { t[2]["Visual"] = "tile_2_0"; }, true,
         "tile 2: field 'Visual' must name the face of its pips, \"tile_0_2\" (not \"tile_2_0\")"},
        {"a back the game does not draw", [](Json& t, Json&) { t[3]["VisualBack"] = "tile_front"; }, true,
         "tile 3: field 'VisualBack' must name the tiles' back, \"tile_back\" (not \"tile_front\")"},
        {"the same tile twice",
         [](Json& t, Json&) {
             t[9]["UpValue"] = 0;
             t[9]["DownValue"] = 2;
             // The face has to follow the new pips, or the message about the wrong face would come
             // instead of the one about the repeat.
             t[9]["Visual"] = "tile_0_2";
         },
         true, "tile 9: fields 'UpValue' and 'DownValue' repeat the tile 0|2 of tile 2"},
        {"the same tile turned round",
         [](Json& t, Json&) {
             t[9]["UpValue"] = 2;
             t[9]["DownValue"] = 0;
             // A face is named with UpValue first, so tile_2_0 is right for 2|0, while the search
             // for repeats ignores which way round a tile is.
             t[9]["Visual"] = "tile_2_0";
         },
         true, "tile 9: fields 'UpValue' and 'DownValue' repeat the tile 0|2 of tile 2"},
        {"a tile list far larger than a set",
         [](Json& t, Json&) { t.insert(t.end(), 20000, GoodTiles(1)[0]); }, true,
         "is larger than 262144 bytes"},
        {"empty picture", [](Json& t, Json&) { t[2]["Visual"] = ""; }, true,
         "tile 2: field 'Visual' " + picture},
        {"picture as number", [](Json& t, Json&) { t[2]["VisualBack"] = 3; }, true,
         "tile 2: field 'VisualBack' " + picture},
        {"index as text", [](Json& t, Json&) { t[6]["Index"] = "6"; }, true,
         "tile 6: field 'Index' must be a whole number"},
        {"index too big", [](Json& t, Json&) { t[6]["Index"] = 4294967296LL; }, true,
         "tile 6: field 'Index' must be a whole number"},
        {"duplicate index", [](Json& t, Json&) { t[5]["Index"] = 2; }, true,
         "tile 5: field 'Index' repeats 2, already used by tile 2"},
        {"too few tiles", [](Json& t, Json&) { t = GoodTiles(14); }, true,
         "holds 14 tiles; a game needs at least 15"},
        {"first problem only",
         [](Json& t, Json&) {
             // Record 1 has two faults and record 4 another. The missing field is reported ahead
             // of the bad pips in the same record, and the later record is not mentioned.
             t[1].erase("Visual");
             t[1]["UpValue"] = 99;
             t[4].erase("Index");
         },
         true, "tile 1: field 'Visual' is missing"},
        {"settings missing", nullptr, false, "file not found"},
        {"settings as a list", [](Json&, Json& s) { s = Json::array(); }, false,
         "must hold one object of match settings"},
        {"target with a fraction", [](Json&, Json& s) { s["PointsEndMatch"] = 100.5; }, false,
         "field 'PointsEndMatch' must be a whole number, 0 or more"},
        {"countdown missing", [](Json&, Json& s) { s.erase("TimerSecsEndMatch"); }, false,
         "field 'TimerSecsEndMatch' is missing"},
        {"assistant flag as text", [](Json&, Json& s) { s["ActiveAssistant"] = "yes"; }, false,
         "field 'ActiveAssistant' must be true or false"},
        {"negative hide time", [](Json&, Json& s) { s["AssistantSecsHide"] = -1; }, false,
         "field 'AssistantSecsHide' " + hintSeconds},
        {"a countdown too long to show", [](Json&, Json& s) { s["TimerSecsEndMatch"] = 3e38; }, false,
         "field 'TimerSecsEndMatch' " + countdownSeconds},
        {"a hint that waits for ever", [](Json&, Json& s) { s["AssistantSecsShow"] = 1e9; }, false,
         "field 'AssistantSecsShow' " + hintSeconds},
        {"a bonus step too slow", [](Json&, Json& s) { s["timeMoveOnDominoFeedback"] = 60; }, false,
         "field 'timeMoveOnDominoFeedback' " + animationSeconds},
        {"a number too large for a double in the settings", nullptr, false,
         "holds a number too large to use near line 1, column 25", "", "{\"PointsEndMatch\": -1e400}"},
        {"settings ease off the table", [](Json&, Json& s) { s["easeMoveOnDominoFeedback"] = 33; }, false,
         "field 'easeMoveOnDominoFeedback' " + ease},
        {"an Expert that would stall the game", [](Json&, Json& s) { s["ExpertThinkMs"] = 5000; }, false,
         "field 'ExpertThinkMs' must be a whole number of milliseconds from 10 to 2000"},
        {"an Expert that does not think", [](Json&, Json& s) { s["ExpertPlayouts"] = 0; }, false,
         "field 'ExpertPlayouts' must be a whole number of games from 1 to 1000000"},
    };

    for (const Case& c : cases) {
        // Fresh documents for each case, so that one case's damage does not reach the next.
        Json tiles = GoodTiles();
        Json settings = GoodSettings();
        if (c.spoil) {
            c.spoil(tiles, settings);
        }
        // Both files go first; otherwise a case that leaves one out would find the file of the
        // case before.
        std::filesystem::remove(tilesPath);
        std::filesystem::remove(settingsPath);
        // An empty rawTiles alone does not mean "no file", because the empty tiles file case needs
        // a file of zero bytes. The name of the case tells the two apart.
        const bool dropFile = !c.spoil && c.rawTiles.empty() && c.what.find("missing") != std::string::npos;
        if (!(dropFile && c.tiles)) {
            // The condition reads as (spoil or not tiles): cases about the settings get good
            // tiles, so the fault lies in one file only.
            Write(tilesPath, c.spoil || !c.tiles ? tiles.dump(2) : c.rawTiles);
        }
        if (!(dropFile && !c.tiles)) {
            Write(settingsPath, c.rawSettings.empty() ? settings.dump(2) : c.rawSettings);
        }
        const auto loaded = ContentLoader::Load(dir.string());
        ASSERT_FALSE(loaded.Ok()) << c.what;
        EXPECT_EQ(loaded.Error(), (c.tiles ? tilesPath : settingsPath) + ": " + c.message) << c.what;
    }
}

// Puts something other than a plain file at the tiles path, beside good settings. A link to a good
// file must still load.
TEST_F(ContentLoaderTest, WhatStandsInPlaceOfADataFileIsNamed) {
    Write(settingsPath, GoodSettings().dump());
    struct Case {
        std::string what;
        std::function<void(const std::string& path)> make;
        // Empty when the load is expected to succeed.
        std::string message;
    };
    // Opening a pipe for reading normally waits for a writer, and none comes here, so the loader
    // has to look at the kind of file before it opens it. The target gone.json is never created,
    // which is what breaks the link.
    const std::vector<Case> cases = {
        {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); },
         "is a directory, not a file"},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is a named pipe (FIFO), not a file"},
        {"a broken link",
         [this](const std::string& p) { std::filesystem::create_symlink(dir / "gone.json", p); },
         "is a link to a file that does not exist"},
        {"a link to the good file",
         [this](const std::string& p) {
             Write((dir / "real.json").string(), GoodTiles().dump());
             std::filesystem::create_symlink(dir / "real.json", p);
         },
         ""},
    };
    for (const Case& c : cases) {
        // Removes a link itself and not its target, and copes with a directory, a pipe or nothing
        // at the path.
        std::filesystem::remove_all(tilesPath);
        c.make(tilesPath);
        const auto loaded = ContentLoader::Load(dir.string());
        if (c.message.empty()) {
            EXPECT_TRUE(loaded.Ok()) << c.what << ": " << loaded.Error();
        } else {
            ASSERT_FALSE(loaded.Ok()) << c.what;
            EXPECT_EQ(loaded.Error(), tilesPath + ": " + c.message) << c.what;
        }
    }
}

}  // namespace
