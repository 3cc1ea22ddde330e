/*
 * Keeps a real match in step with the pieces a test makes, mostly by resuming it. A change to the
 * pieces, the hands or the line copies the current line, alters what it must and resumes the match
 * with that line, the hands worked out afresh and the same scores. Only playing a join goes
 * through the match's own rules, after a resume has given the turn to the right hand.
 */
#include "support/BoardMatch.h"

#include <algorithm>

#include "domino/model/match/RuleBook.h"

namespace {
namespace Model = VornTemplates::Domino::Model;
}  // namespace

BoardMatch::BoardMatch() {
    Resume({});
}

// The line and the scores are read first because the match is then replaced by one with the larger
// tile set. The points are awarded again before the resume, which takes the scores from the match
// itself.
void BoardMatch::Add(DominoTileWorld* piece) {
    const std::vector<LaidTile> line = _match.Board();
    const std::int32_t player1 = _match.Score(Model::Owner::Player1);
    const std::int32_t player2 = _match.Score(Model::Owner::Player2);
    _pieces.push_back(piece);
    _numbers.Number(_pieces);
    _match = Match(_numbers.TileSet());
    _match.AwardPoints(Model::Owner::Player1, player1);
    _match.AwardPoints(Model::Owner::Player2, player2);
    Resume(line);
}

bool BoardMatch::Play(const VornTemplates::Domino::Controller::TileMovementValidation& join) {
    const std::int32_t tile = _numbers.NumberOf(join.TileInteraction);
    const bool opening = join.TileOnBoard == nullptr || join.TileOnBoard == join.TileInteraction;
    const std::int32_t at = opening ? 0 : _match.BoardPositionOf(_numbers.NumberOf(join.TileOnBoard));
    // An opening needs an empty line and any other join a line already begun; a mismatch is
    // refused before the match is touched.
    if (opening != _match.Board().empty()) {
        return false;
    }
    const bool second = std::find(_player2.begin(), _player2.end(), join.TileInteraction) != _player2.end();
    const Model::Owner owner = second ? Model::Owner::Player2 : Model::Owner::Player1;
    const std::vector<LaidTile> line = _match.Board();
    // Resuming with the owner to move lets a test lay pieces in any order without regard to turns.
    Resume(line, owner);
    return static_cast<bool>(_match.Play(owner, tile, at));
}

void BoardMatch::GiveToPlayer2(const std::vector<DominoTileWorld*>& pieces) {
    _player2.assign(pieces.begin(), pieces.end());
    const std::vector<LaidTile> line = _match.Board();
    Resume(line);
}

void BoardMatch::EditLine(const std::function<void(std::vector<LaidTile>&)>& edit) {
    std::vector<LaidTile> line = _match.Board();
    edit(line);
    Resume(line);
}

void BoardMatch::PutOnLine(const DominoTileWorld* piece, Model::TileFacing facing,
                           const std::vector<Model::DirTileUsed>& used, bool spinner,
                           std::int32_t openValue) {
    LaidTile laid;
    laid.tile = _numbers.NumberOf(piece);
    laid.pips = _match.PipsOf(laid.tile);
    laid.facing = facing;
    laid.spinner = spinner;
    laid.openValue = openValue;
    for (const Model::DirTileUsed side : used) {
        // Sides are marked after the open value is set, so the marking has the last word on it.
        Model::RuleBook::MarkSide(laid, side);
    }
    EditLine([&laid](std::vector<LaidTile>& line) { line.push_back(laid); });
}

void BoardMatch::TakeSide(const DominoTileWorld* piece, Model::DirTileUsed side) {
    const std::int32_t tile = _numbers.NumberOf(piece);
    // A piece that is not on the line matches nothing, and the line is resumed unchanged.
    EditLine([tile, side](std::vector<LaidTile>& line) {
        for (LaidTile& laid : line) {
            if (laid.tile == tile) {
                Model::RuleBook::MarkSide(laid, side);
            }
        }
    });
}

void BoardMatch::Clear() {
    Resume({});
}

const BoardMatch::LaidTile* BoardMatch::LaidOf(const DominoTileWorld* piece) const {
    const std::int32_t at = _match.BoardPositionOf(_numbers.NumberOf(piece));
    // The pointer leads into the match's own line, so fetch it again after a lay, an edit or a new
    // piece.
    return at < 0 ? nullptr : &_match.Board()[static_cast<std::size_t>(at)];
}

void BoardMatch::Resume(const std::vector<LaidTile>& line, Model::Owner toMove) {
    std::vector<std::int32_t> hand1;
    std::vector<std::int32_t> hand2;
    // A tile's number is used as its index in the list of pieces. With four pieces, tile 1 laid
    // and piece 3 given to Player2, the hands become 0 and 2 for Player1 and 3 for Player2.
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(_pieces.size()); ++tile) {
        if (std::any_of(line.begin(), line.end(),
                        [tile](const LaidTile& laid) { return laid.tile == tile; })) {
            continue;
        }
        const DominoTileWorld* piece = _pieces[static_cast<std::size_t>(tile)];
        const bool second = std::find(_player2.begin(), _player2.end(), piece) != _player2.end();
        (second ? hand2 : hand1).push_back(tile);
    }
    _match.ResumeGame(line, hand1, hand2, {}, toMove, _match.Score(Model::Owner::Player1),
                      _match.Score(Model::Owner::Player2));
}
