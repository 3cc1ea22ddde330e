/*
 * Maps each refusal reason to a fixed string literal, which lives as long as the program and must
 * not be freed.
 */
#include "domino/model/match/Refusal.h"

namespace VornTemplates::Domino::Model {

const char* Describe(Refusal refusal) {
    // There is no default label, so a compiler can warn when a new reason has no text here.
    switch (refusal) {
        case Refusal::None:
            return "";
        case Refusal::NotYourTurn:
            return "It is not your turn";
        case Refusal::NotInHand:
            return "That tile is not in your hand";
        case Refusal::NoMatchingEnd:
            return "That tile fits no open end";
        case Refusal::TileFits:
            return "A tile in your hand fits";
        case Refusal::BoneyardNotEmpty:
            return "The boneyard still has tiles";
        case Refusal::BoneyardEmpty:
            return "The boneyard is empty";
        case Refusal::NotInBoneyard:
            return "That tile is not in the boneyard";
        case Refusal::GameOver:
            return "This game is over";
        case Refusal::MatchOver:
            return "The match is over";
        case Refusal::NoDrawing:
            return "Nobody draws in this game";
        case Refusal::NoPassing:
            return "Nobody passes in this game";
    }
    // A number outside the enumerators ends here and reads as None does, so the result is never a
    // null pointer.
    return "";
}

}  // namespace VornTemplates::Domino::Model
