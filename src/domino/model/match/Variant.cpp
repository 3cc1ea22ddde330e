/*
 * Holds the list of variants and converts between a variant, its names and its number. Both
 * lookups walk that one list, and ParseVariant compares against VariantName, so a new variant
 * needs an entry in the list as well as a case in each switch. Input that matches nothing gives an
 * empty result, not a default.
 */
#include "domino/model/match/Variant.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace VornTemplates::Domino::Model {

namespace {
constexpr std::array<Variant, 4> kVariants = {Variant::AllFives, Variant::Draw, Variant::Block,
                                              Variant::FivesAndThrees};
}  // namespace

// The span points at a constant array that lasts as long as the program, so callers may keep it.
std::span<const Variant> AllVariants() {
    return kVariants;
}

const char* VariantName(Variant variant) {
    switch (variant) {
        case Variant::AllFives:
            return "all-fives";
        case Variant::Draw:
            return "draw";
        case Variant::Block:
            return "block";
        case Variant::FivesAndThrees:
            return "fives-and-threes";
    }
    return "all-fives";
}

const char* VariantTitle(Variant variant) {
    switch (variant) {
        case Variant::AllFives:
            return "All Fives";
        case Variant::Draw:
            return "Draw";
        case Variant::Block:
            return "Block";
        case Variant::FivesAndThrees:
            return "Fives-and-Threes";
    }
    return "All Fives";
}

std::optional<Variant> ParseVariant(std::string_view name) {
    for (const Variant variant : kVariants) {
        const std::string_view known = VariantName(variant);
        // Equal sizes are checked first because std::equal takes its length from the known name
        // alone and would read past a shorter input.
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            return variant;
        }
    }
    return std::nullopt;
}

std::optional<Variant> VariantFromNumber(std::int32_t number) {
    for (const Variant variant : kVariants) {
        // Comparing with the list, instead of casting the number, turns away values such as -1 or
        // 4.
        if (static_cast<std::int32_t>(variant) == number) {
            return variant;
        }
    }
    return std::nullopt;
}

}  // namespace VornTemplates::Domino::Model
