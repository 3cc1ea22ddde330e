/*
 * Turns the match's answer about a join into a validation with a position on the screen. The
 * pieces are translated to tile numbers through the controller given to Init, the match decides on
 * its own line of play, and the join's anchor is then looked up on the board piece's position
 * helper. The controller and the debug flag live in an extension of the current runtime, so Init
 * has to run before anything can join; until then every request is rejected.
 */
#include "domino/controller/MovementValidatorController.h"

#include <string>

#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/Debug.h"
#include "domino/model/match/Match.h"
#include "engine/core/Runtime.h"

namespace VornTemplates::Domino::Controller {

namespace {

using Model::JoinAnchor;
using Model::TileFacing;

// What the current run of the game told the rule book: its match controller and whether to write
// debug lines.
struct RuleBookContext final : Engine::RuntimeExtension {
    explicit RuleBookContext(Engine::Runtime& /*runtime*/) {}

    // Borrowed: nothing here deletes it, so the controller must live as long as requests are made,
    // or Init must be called again with another one or with null.
    IDominoController* dc = nullptr;
    bool debug = false;
};

// Fetched anew on each call and not kept in a static, so that the answer follows whichever runtime
// is current.
RuleBookContext& Context() {
    return Engine::Runtime::Current().Extension<RuleBookContext>();
}

Engine::Vector3 Position(const DominoTileWorldPositionHelper& helper, JoinAnchor anchor) {
    switch (anchor) {
        case JoinAnchor::Right:
            return helper.GetPosRight(false);
        case JoinAnchor::RightFlip:
            return helper.GetPosRight(true);
        case JoinAnchor::Left:
            return helper.GetPosLeft(false);
        case JoinAnchor::LeftFlip:
            return helper.GetPosLeft(true);
        case JoinAnchor::Up:
            return helper.GetPosUp();
        case JoinAnchor::Down:
            return helper.GetPosDown();
        case JoinAnchor::UpForEqual:
            return helper.GetPosUpForEqual();
        case JoinAnchor::DownForEqual:
            return helper.GetPosDownForEqual();
    }
    return {};
}

const char* FacingName(TileFacing facing) {
    switch (facing) {
        case TileFacing::Down:
            return "Down";
        case TileFacing::Right:
            return "Right";
        case TileFacing::Left:
            return "Left";
        case TileFacing::Up:
            return "Up";
    }
    return "";
}

// Only spinner and matching-value joins write a line; other notes stay silent. The facing printed
// is that of the tile on the board, not the one the joining tile will take.
void WriteDebugLine(const Model::Join& matched, const DominoTileWorld& board) {
    if (matched.note == Model::JoinNote::Spinner) {
        Model::Debug::LogColor(matched.label, "blue");
    } else if (matched.note == Model::JoinNote::MatchValue) {
        Model::Debug::LogColor(std::string(matched.label) + FacingName(board.RotationHandler.Rotation) +
                                   "    |||   -> Match   :" + std::to_string(matched.matchedValue),
                               "red");
    }
}

// The model's answer placed on the board: the anchor becomes a position beside the board tile.
TileMovementValidation ToValidation(const Model::Join& join, DominoTileWorld* interact,
                                    DominoTileWorld* board) {
    // A refused join carries no usable anchor or facing, so it leaves before either is read.
    if (!join.allowed) {
        return TileMovementValidation::Rejected();
    }
    if (Context().debug) {
        WriteDebugLine(join, *board);
    }
    return {true,
            join.facing,
            join.boardUsed,
            join.interactUsed,
            Position(board->PositionHelper, join.anchor),
            interact,
            board};
}

}  // namespace

void MovementValidatorController::Init(bool debug, IDominoController* _dc) {
    RuleBookContext& context = Context();
    context.debug = debug;
    context.dc = _dc;
}

TileMovementValidation MovementValidatorController::GetValidatedPosition(DominoTileWorld* tokenInteract,
                                                                         DominoTileWorld* tokenOnBoard) {
    if (tokenInteract == nullptr || tokenOnBoard == nullptr) {
        return TileMovementValidation::Rejected();
    }
    // A match being played answers from its own line of play; the pieces only show it.
    if (const IDominoController* dc = Context().dc) {
        if (const Model::Match* match = dc->CurrentMatch()) {
            // The two pieces go in as different kinds of number: the board piece by its place on
            // the match's line, the tile in hand by its tile number. Swapping them would still
            // compile.
            const std::int32_t at = match->BoardPositionOf(dc->NumberOf(tokenOnBoard));
            return ToValidation(match->JoinAt(dc->NumberOf(tokenInteract), at), tokenInteract, tokenOnBoard);
        }
    }
    // Without a match there is no line to join.
    return TileMovementValidation::Rejected();
}

// The board is the outer loop, so the order of the line decides before the order of the hand. With
// board A, B and hand x, y, where x fits only B and y fits only A, the result is y. When nothing
// fits, every pair has been asked once.
DominoTileWorld* MovementValidatorController::FirstPlayableTile(const std::vector<DominoTileWorld*>& hand,
                                                                const std::vector<DominoTileWorld*>& board) {
    for (DominoTileWorld* boardTile : board) {
        for (DominoTileWorld* handTile : hand) {
            if (GetValidatedPosition(handTile, boardTile).IsValidated) {
                return handTile;
            }
        }
    }
    return nullptr;
}

}  // namespace VornTemplates::Domino::Controller
