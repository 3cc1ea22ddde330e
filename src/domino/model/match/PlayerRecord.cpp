#include "domino/model/match/PlayerRecord.h"

#include <cstddef>
#include <cstdint>

namespace VornTemplates::Domino::Model {

namespace {
// A level's place in the array; a number that names no level (never made by the game) reads as Normal.
std::size_t IndexOf(Difficulty level) {
    const Difficulty known =
        DifficultyFromNumber(static_cast<std::int32_t>(level)).value_or(Difficulty::Normal);
    return static_cast<std::size_t>(known);
}
}  // namespace

const LevelRecord& PlayerRecord::At(Difficulty level) const {
    return _levels.at(IndexOf(level));
}

LevelRecord& PlayerRecord::At(Difficulty level) {
    return _levels.at(IndexOf(level));
}

void PlayerRecord::Add(Difficulty level, MatchOutcome outcome, int finalScore) {
    At(level).Add(outcome, finalScore);
}

}  // namespace VornTemplates::Domino::Model
