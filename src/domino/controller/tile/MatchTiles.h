#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "domino/model/match/Pips.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// The board pieces of one match, numbered as the match model numbers its tiles: the model speaks of
// tile numbers, the scene of pieces, and this turns one into the other.
class MatchTiles {
public:
    using Tiles = std::vector<DominoTileWorld*>;

    // Numbers `pieces` in their order; a piece listed twice keeps its first number.
    void Number(const Tiles& pieces);

    // The pips of every numbered piece, in number order: the match model's tile set.
    std::vector<Model::Pips> TileSet() const;
    // -1 for a piece that is not numbered (or none).
    std::int32_t NumberOf(const DominoTileWorld* piece) const;
    DominoTileWorld* PieceOf(std::int32_t number) const;
    std::vector<std::int32_t> NumbersOf(const Tiles& pieces) const;
    Tiles PiecesOf(std::span<const std::int32_t> numbers) const;

private:
    Tiles _pieces;
};

}  // namespace VornTemplates::Domino::Controller
