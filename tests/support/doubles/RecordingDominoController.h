#pragma once

#include "domino/controller/interfaces/IDominoController.h"
#include "engine/core/Component.h"
#include "support/BoardMatch.h"

// A match controller that counts what it is told. It is a component itself, so it serves as the
// routine host the timer and scoring run on. With a board match it plays moves there and answers the
// rule book from it; without one every move is taken and nothing joins.
class RecordingDominoController : public Engine::Component,
                                  public VornTemplates::Domino::Controller::IDominoController {
public:
    using Owner = VornTemplates::Domino::Model::Owner;
    using DominoTileWorld = VornTemplates::Domino::Controller::DominoTileWorld;

    Owner CurrentTurn() const override { return currentTurn; }
    Engine::Component* Behaviour() const override { return host; }
    bool ApplyMove(const VornTemplates::Domino::Controller::TileMovementValidation& join, Owner) override {
        return board == nullptr || board->Play(join);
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
    const VornTemplates::Domino::Model::Match* CurrentMatch() const override {
        return board != nullptr ? &board->Model() : nullptr;
    }
    DominoTileWorld* PieceOf(std::int32_t tile) const override {
        return board != nullptr ? board->Numbers().PieceOf(tile) : nullptr;
    }
    std::int32_t NumberOf(const DominoTileWorld* piece) const override {
        return board != nullptr ? board->Numbers().NumberOf(piece) : -1;
    }

    // Itself unless a test takes the host away.
    Engine::Component* host = this;
    BoardMatch* board = nullptr;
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
