#pragma once

#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/tile/TileMove.h"
#include "engine/core/Component.h"

// A match controller that counts what it is told. It is a component itself, so it serves as the
// routine host the timer and scoring run on.
class RecordingDominoController : public Engine::Component,
                                  public VornTemplates::Domino::Controller::IDominoController {
public:
    using Owner = VornTemplates::Domino::Model::Owner;
    using DominoTileWorld = VornTemplates::Domino::Controller::DominoTileWorld;

    Owner CurrentTurn() const override { return currentTurn; }
    Engine::Component* Behaviour() const override { return host; }
    // No match behind it: the join is applied to the pieces as the rules give it.
    bool ApplyMove(const VornTemplates::Domino::Controller::TileMovementValidation& join, Owner) override {
        VornTemplates::Domino::Controller::TileMove::ApplyRules(join);
        return true;
    }
    void AddMovement(DominoTileWorld*, DominoTileWorld*, Owner) override { ++movementsAdded; }
    void AddTileFromBoneyard(Owner, DominoTileWorld*) override { ++tilesFromBoneyard; }
    void ResetGame() override { ++gamesReset; }
    void EndBlockedGame() override { ++gamesBlocked; }
    void DealAfterGameEnd() override { ++dealsAfterGameEnd; }
    void Pass(Owner) override { ++passes; }
    const VornTemplates::Domino::Model::Rules& GameRules() const override { return rules; }
    void RemoveTile(Owner, DominoTileWorld*) override { ++tilesRemoved; }
    void OnGameTimeEnd() override { ++gameTimeEnds; }
    void StopDominoEarly() override { ++stoppedEarly; }
    const VornTemplates::Domino::Model::Match* CurrentMatch() const override { return nullptr; }
    DominoTileWorld* PieceOf(std::int32_t) const override { return nullptr; }
    std::int32_t NumberOf(const DominoTileWorld*) const override { return -1; }

    // Itself unless a test takes the host away.
    Engine::Component* host = this;
    Owner currentTurn = Owner::Player1;
    int movementsAdded = 0;
    int tilesFromBoneyard = 0;
    int gamesReset = 0;
    int gamesBlocked = 0;
    int dealsAfterGameEnd = 0;
    int passes = 0;
    VornTemplates::Domino::Model::Rules rules;
    int tilesRemoved = 0;
    int gameTimeEnds = 0;
    int stoppedEarly = 0;
};
