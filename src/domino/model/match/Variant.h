#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace VornTemplates::Domino::Model {

// The ways of playing a match the game offers. All Fives is the game it always had; the numbers are
// stored with the player's settings and must not change.
enum class Variant : std::int32_t { AllFives = 0, Draw = 1, Block = 2, FivesAndThrees = 3 };

// Every variant, in the order the menus list them.
std::span<const Variant> AllVariants();
// The command line's name: "all-fives", "draw", "block" or "fives-and-threes".
const char* VariantName(Variant variant);
// The name the player reads: "All Fives", "Draw", "Block" or "Fives-and-Threes".
const char* VariantTitle(Variant variant);
// A variant from its command-line name, in any letter case; nothing for anything else.
std::optional<Variant> ParseVariant(std::string_view name);
// A variant from its stored number; nothing for a number that names none.
std::optional<Variant> VariantFromNumber(std::int32_t number);

}  // namespace VornTemplates::Domino::Model
