#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace VornTemplates::Domino::Model {

// How well the computer plays. Normal is the opponent the game always had; Expert looks ahead by playing
// the rest of the game out many times over.
enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2, Expert = 3 };

// "Easy", "Normal", "Hard" or "Expert".
const char* DifficultyName(Difficulty level);
// A level from its name, in any letter case; nothing for anything else.
std::optional<Difficulty> ParseDifficulty(std::string_view name);
// A level from its stored number; nothing for a number that names none.
std::optional<Difficulty> DifficultyFromNumber(std::int32_t number);

}  // namespace VornTemplates::Domino::Model
