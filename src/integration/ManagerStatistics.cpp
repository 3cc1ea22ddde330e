/*
 * Turns a player's record into whole-number save variables and back, with one table of figures
 * driving both directions so that loading and saving agree on the names. A finished match takes a
 * round trip: the record of its variant is loaded, the match is added, and the whole record is
 * written back. The figures pass through ManagerSave's in-memory list, and the switch that lets
 * matches count lives in the current runtime, where it starts off.
 */
#include "integration/ManagerStatistics.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "integration/ManagerSave.h"
#include "integration/PlayerVar.h"

namespace {

namespace Model = VornTemplates::Domino::Model;

constexpr const char* kVarPrefix = "Stats";

// Whether this run of the game counts the matches played.
struct RecordKeeping final : Engine::RuntimeExtension {
    explicit RecordKeeping(Engine::Runtime& /*runtime*/) {}

    bool on = false;
};

// Each figure of a level and its saved name.
struct Figure {
    const char* name;
    int Model::LevelRecord::*field;
};
// Load and Save walk this table, so a figure missing from it is neither read nor written. The
// texts are part of the saved names: changing one makes the figure already stored under the old
// name read as 0.
constexpr Figure kFigures[] = {
    {"Played", &Model::LevelRecord::played},         {"Won", &Model::LevelRecord::won},
    {"LostOnTime", &Model::LevelRecord::lostOnTime}, {"BestScore", &Model::LevelRecord::bestScore},
    {"Streak", &Model::LevelRecord::currentStreak},  {"BestStreak", &Model::LevelRecord::bestStreak},
};

// A figure as saved; nothing, or anything but a whole number from 0 up, counts as 0.
int StoredFigure(const std::string& name) {
    // GetVar only looks the name up, whereas GetInt would add a missing variable to the list with
    // its default.
    const PlayerVar* var = ManagerSave::GetVar(name);
    if (var == nullptr || !var->varValue) {
        return 0;
    }
    // A saved "-3" parses and is raised to 0; "12x" and "3000000000" (too large for 32 bits) do
    // not parse and fall back to 0.
    return std::max(0, PlayerVar::ParseInt(*var->varValue).value_or(0));
}

// The variant's part of a saved name: nothing for All Fives, whose names were there first.
const char* VariantKey(Model::Variant variant) {
    switch (variant) {
        case Model::Variant::AllFives:
            return "";
        case Model::Variant::Draw:
            return "Draw";
        case Model::Variant::Block:
            return "Block";
        case Model::Variant::FivesAndThrees:
            return "FivesAndThrees";
    }
    return "";
}

Model::MatchOutcome OutcomeOf(const VornTemplates::Domino::Controller::MatchSummary& match) {
    // The winner is tested before the clock, so a timed-out match that Player1 won still counts as
    // Won. Any winner other than Player1 is a loss of one kind or the other.
    if (match.winner == Model::Owner::Player1) {
        return Model::MatchOutcome::Won;
    }
    return match.timedOut ? Model::MatchOutcome::LostOnTime : Model::MatchOutcome::Lost;
}

}  // namespace

std::string ManagerStatistics::VarName(Model::Difficulty level, const char* figure, Model::Variant variant) {
    return std::string(kVarPrefix) + VariantKey(variant) + Model::DifficultyName(level) + figure;
}

Model::PlayerRecord ManagerStatistics::Load(Model::Variant variant) {
    Model::PlayerRecord record;
    for (const Model::Difficulty level : Model::PlayerRecord::kLevels) {
        Model::LevelRecord& figures = record.At(level);
        for (const Figure& figure : kFigures) {
            figures.*figure.field = StoredFigure(VarName(level, figure.name, variant));
        }
    }
    return record;
}

bool ManagerStatistics::Save(const Model::PlayerRecord& record, Model::Variant variant) {
    for (const Model::Difficulty level : Model::PlayerRecord::kLevels) {
        const Model::LevelRecord& figures = record.At(level);
        for (const Figure& figure : kFigures) {
            // Passing false changes memory only; the single Save after the loops then writes all
            // the figures to disk in one go.
            ManagerSave::SetInt(VarName(level, figure.name, variant), figures.*figure.field, false);
        }
    }
    return ManagerSave::Save();
}

void ManagerStatistics::KeepRecord(bool on) {
    Engine::Runtime::Current().Extension<RecordKeeping>().on = on;
}

bool ManagerStatistics::IsKeepingRecord() {
    return Engine::Runtime::Current().Extension<RecordKeeping>().on;
}

void ManagerStatistics::RecordMatch(const VornTemplates::Domino::Controller::MatchSummary& match) {
    // What the developers' cheats panel touched was not played.
    if (!IsKeepingRecord() || match.cheated) {
        return;
    }
    Model::PlayerRecord record = Load(match.variant);
    record.Add(match.level, OutcomeOf(match), match.player1Score);
    Save(record, match.variant);
}

bool ManagerStatistics::Reset() {
    bool saved = true;
    for (const Model::Variant variant : Model::AllVariants()) {
        // Save stands left of && so that it runs for every variant even after one has failed; the
        // other way round, the first failure would leave the remaining variants uncleared.
        saved = Save(Model::PlayerRecord{}, variant) && saved;
    }
    return saved;
}
