/*
 * Turns a difficulty level into its name, and a name or a stored number back into a level, with
 * both lookups walking the same table.
 */
#include "domino/model/match/Difficulty.h"

#include <algorithm>
#include <cctype>

namespace VornTemplates::Domino::Model {

namespace {
// A new level has to be listed here as well as named in DifficultyName, or neither lookup will
// find it.
constexpr Difficulty kLevels[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters because std::tolower is undefined for a negative char other than
               // EOF.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const char* DifficultyName(Difficulty level) {
    switch (level) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Normal:
            return "Normal";
        case Difficulty::Hard:
            return "Hard";
        case Difficulty::Expert:
            return "Expert";
    }
    return "Normal";
}

std::optional<Difficulty> ParseDifficulty(std::string_view name) {
    for (const Difficulty level : kLevels) {
        if (SameLetters(name, DifficultyName(level))) {
            return level;
        }
    }
    return std::nullopt;
}

std::optional<Difficulty> DifficultyFromNumber(std::int32_t number) {
    for (const Difficulty level : kLevels) {
        // Comparing with listed levels instead of casting keeps strays out: 2 gives Hard, while 4
        // or -1 matches nothing.
        if (static_cast<std::int32_t>(level) == number) {
            return level;
        }
    }
    return std::nullopt;
}

}  // namespace VornTemplates::Domino::Model
