#pragma once

#include <cstdint>

#include "domino/model/match/Owner.h"
#include "domino/model/match/Rules.h"

namespace Engine {
class Component;
}

namespace VornTemplates::Domino::Model {
class Match;
}

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;
class TileMovementValidation;

// The match controller, as the board pieces, the opponent, dragging, the timer, scoring and the menus
// reach it.
class IDominoController {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::IDominoController";

    virtual ~IDominoController() = default;

    virtual Model::Owner CurrentTurn() const = 0;
    // The scene component on which the countdown and the domino feedback run their routines.
    virtual Engine::Component* Behaviour() const = 0;
    // The rules' side of laying a tile, before any piece moves: the match is told of `join` for `owner`
    // and the board pieces take the sides and open ends it gives them. False when the rules refuse it
    // (not that player's turn, a tile not in the hand, no such join): nothing is laid then.
    virtual bool ApplyMove(const TileMovementValidation& join, Model::Owner owner) = 0;
    // The move as the screen has shown it: the tile arrived on the board (or, for the computer, set off).
    virtual void AddMovement(DominoTileWorld* boardToken, DominoTileWorld* move, Model::Owner owner) = 0;
    virtual void AddTileFromBoneyard(Model::Owner owner, DominoTileWorld* token) = 0;
    virtual void ResetGame() = 0;
    // Nobody can lay a tile and the boneyard is empty: the blocked game shows for a moment, the other
    // hand face up, and then the next deal comes.
    virtual void EndBlockedGame() = 0;
    // The game is over and shown (the bonus counted, or the blocked hands turned up): the table stays
    // as it is until the player taps it or the hold passes, then the next game is dealt.
    virtual void DealAfterGameEnd() = 0;
    // `owner` can lay nothing and, by the rules in force, draw nothing: the turn goes to the other
    // player, and a second pass in a row blocks the game.
    virtual void Pass(Model::Owner owner) = 0;
    // The rules the match is played by.
    virtual const Model::Rules& GameRules() const = 0;
    virtual void RemoveTile(Model::Owner owner, DominoTileWorld* tileWorld) = 0;
    virtual void OnGameTimeEnd() = 0;
    virtual void StopDominoEarly() = 0;
    // The match as the rules keep it, and the board piece of one of its tile numbers; nothing where no
    // match stands behind the controller.
    virtual const Model::Match* CurrentMatch() const = 0;
    virtual DominoTileWorld* PieceOf(std::int32_t tile) const = 0;
    // The match's number for the tile `piece` shows; -1 for none.
    virtual std::int32_t NumberOf(const DominoTileWorld* piece) const = 0;
};

}  // namespace VornTemplates::Domino::Controller
