/*
 * Turns a laid tile so that it follows a bend in the line of play. RepositionTiles looks the moved
 * piece up in the attached match and hands its laid record to ShowBend, which sets the facing and
 * then the position. Until Attach has supplied a match and its pieces, RepositionTiles does
 * nothing. LineFor and FitTo stand apart from this and work out the line's settings and limits.
 */
#include "domino/controller/reposition/RepositionTilesWithWeight.h"

#include <algorithm>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/MatchTiles.h"
#include "domino/model/Debug.h"
#include "domino/model/ServiceLocator.h"
#include "domino/model/match/LineLayout.h"
#include "domino/model/match/Match.h"

namespace VornTemplates::Domino::Controller {

namespace {
using Model::LineBend;

const char* DebugLine(LineBend bend) {
    switch (bend) {
        case LineBend::ToLeft:
            return "Down to Left";
        case LineBend::ToRight:
            return "DOWN RIGHT";
        case LineBend::ToUp:
            return "TO Down";
        case LineBend::ToDownRight:
            return "TO Down : RIGHT";
        case LineBend::ToDownLeft:
            return "TO Down : LEFT";
        case LineBend::ToLeftMirrored:
            return "Down to Left : MIRRORED";
        case LineBend::ToRightMirrored:
            return "DOWN RIGHT : MIRRORED";
        case LineBend::ToUpMirrored:
            return "TO Down : MIRRORED";
        case LineBend::None:
            break;
    }
    return "";
}
}  // namespace

RepositionTilesWithWeight::RepositionTilesWithWeight() {
    _registration = Model::ServiceLocator::Instance().Register<IRepositionTile>(this);
}

void RepositionTilesWithWeight::Attach(const Model::Match* match, const MatchTiles* tiles) {
    _match = match;
    _tiles = tiles;
}

void RepositionTilesWithWeight::RepositionTiles(DominoTileWorld* /*boardTile*/, DominoTileWorld* move) {
    if (move == nullptr || _match == nullptr || _tiles == nullptr) {
        return;
    }
    // The result indexes the match's Board(). A negative one means the piece is not on it, so
    // there is nothing to show.
    const std::int32_t at = _match->BoardPositionOf(_tiles->NumberOf(move));
    if (at >= 0) {
        ShowBend(move, _match->Board()[static_cast<std::size_t>(at)]);
    }
}

void RepositionTilesWithWeight::ShowBend(DominoTileWorld* move, const Model::LaidTile& laid) {
    if (move == nullptr || laid.bend == LineBend::None) {
        return;
    }
    Model::Debug::Log(DebugLine(laid.bend));
    // The turned line lies flat on the board whatever depth the tile it leaves has.
    const Engine::Vector3 position{laid.x, laid.y, 0.0f};
    if (Model::LineLayout::TurnsAcross(laid.bend)) {
        // A tile that shows the open value on neither end stays where the rules put it.
        const Engine::Vector3 straight =
            move->MovementValidation.has_value() ? move->MovementValidation->Position : Engine::Vector3{};
        // The floats are compared exactly, and a piece without a MovementValidation is compared
        // with the origin.
        if (straight.x == laid.x && straight.y == laid.y) {
            return;
        }
        move->SetRotation(laid.facing);
    } else {
        // Turning through the handler alone still tells its listeners, the shadow among them.
        move->RotationHandler.SetRotation(laid.facing);
    }
    move->SetPosition(position);
}

Model::LineSettings RepositionTilesWithWeight::LineFor(const DominoTileWorld& piece) {
    return piece.PositionHelper.Line();
}

Model::LineSettings RepositionTilesWithWeight::FitTo(Model::LineSettings line, float aspect) {
    // The folded line spans about (2 h + 2) tiles across and (2 v + 2) along the height.
    const float sum = line.verticalLimit + line.horizontalLimit;
    const float least = line.tileLong > 0.0f ? line.tileLong : 1.0f;
    // Written as a negation so that a NaN aspect is turned away too. A sum below two tiles would
    // cross the bounds of the clamp below, which std::clamp does not allow.
    if (!(aspect > 0.0f) || sum < 2.0f * least) {
        return line;
    }
    // Solves 2h + 2 = aspect * (2v + 2) with h + v = sum. For a sum of 10 and an aspect of 2, v is
    // 12 / 3 - 1 = 3 and h is 7, a span of 16 by 8.
    line.verticalLimit = std::clamp((sum + 2.0f) / (1.0f + aspect) - 1.0f, least, sum - least);
    line.horizontalLimit = sum - line.verticalLimit;
    return line;
}

}  // namespace VornTemplates::Domino::Controller
