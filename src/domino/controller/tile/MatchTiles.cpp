/*
 * Translates between pieces and their numbers, where a number is simply the piece's index in one
 * list. Number must run before the lookups, and running it again replaces the old numbering.
 */
#include "domino/controller/tile/MatchTiles.h"

#include <algorithm>

#include "domino/controller/tile/DominoTileWorld.h"

namespace VornTemplates::Domino::Controller {

// Nulls and repeats are skipped without leaving a gap: A, null, B, A gives A number 0 and B number
// 1.
void MatchTiles::Number(const Tiles& pieces) {
    _pieces.clear();
    for (DominoTileWorld* piece : pieces) {
        if (piece != nullptr && std::find(_pieces.begin(), _pieces.end(), piece) == _pieces.end()) {
            _pieces.push_back(piece);
        }
    }
}

std::vector<Model::Pips> MatchTiles::TileSet() const {
    std::vector<Model::Pips> set;
    set.reserve(_pieces.size());
    for (const DominoTileWorld* piece : _pieces) {
        set.push_back({piece->Model.UpValue, piece->Model.DownValue});
    }
    return set;
}

std::int32_t MatchTiles::NumberOf(const DominoTileWorld* piece) const {
    const auto it = std::find(_pieces.begin(), _pieces.end(), piece);
    return piece == nullptr || it == _pieces.end() ? -1 : static_cast<std::int32_t>(it - _pieces.begin());
}

// Accepts the -1 that NumberOf returns for an unknown piece and answers null.
DominoTileWorld* MatchTiles::PieceOf(std::int32_t number) const {
    return number < 0 || static_cast<std::size_t>(number) >= _pieces.size()
               ? nullptr
               : _pieces[static_cast<std::size_t>(number)];
}

// Keeps length and order, with -1 for an unknown piece, so index i still matches the input.
std::vector<std::int32_t> MatchTiles::NumbersOf(const Tiles& pieces) const {
    std::vector<std::int32_t> numbers;
    numbers.reserve(pieces.size());
    for (const DominoTileWorld* piece : pieces) {
        numbers.push_back(NumberOf(piece));
    }
    return numbers;
}

// An unknown number becomes null rather than being dropped, so callers must expect null entries.
MatchTiles::Tiles MatchTiles::PiecesOf(std::span<const std::int32_t> numbers) const {
    Tiles pieces;
    pieces.reserve(numbers.size());
    for (const std::int32_t number : numbers) {
        pieces.push_back(PieceOf(number));
    }
    return pieces;
}

}  // namespace VornTemplates::Domino::Controller
