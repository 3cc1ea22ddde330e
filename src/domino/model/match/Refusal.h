#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Why the match turned down a move, a draw or a block. None is a move that was taken.
enum class Refusal : std::uint8_t {
    None,
    NotYourTurn,       // the other player is to move
    NotInHand,         // the tile is not in the mover's hand
    NoMatchingEnd,     // the tile joins no open end there
    TileFits,          // a draw or a block while a hand tile can be laid
    BoneyardNotEmpty,  // a block while tiles are left to draw
    BoneyardEmpty,     // a draw with nothing left to draw
    NotInBoneyard,     // a draw of a tile the boneyard does not hold
    GameOver,          // this game has ended; the next deal has not come
    MatchOver,         // the match has a winner or ran out of time
    NoDrawing,         // a draw where the rules let nobody draw
    NoPassing,         // a pass where the rules let nobody pass
};

// A short sentence for the log and the screen, e.g. "That tile fits no open end".
const char* Describe(Refusal refusal);

// The answer to a move, a draw or a block: taken, or refused with the reason. Reads as the plain yes
// or no it replaced, so `if (!match.Play(...))` keeps working.
struct Verdict {
    Refusal refusal = Refusal::None;

    bool Taken() const { return refusal == Refusal::None; }
    // Implicit on purpose: a verdict is a yes or no wherever one was asked for.
    operator bool() const { return Taken(); }
};

}  // namespace VornTemplates::Domino::Model
