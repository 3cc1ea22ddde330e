#pragma once

#include <functional>
#include <string>

#include "domino/controller/DominoSettings.h"
#include "domino/controller/MatchSummary.h"
#include "domino/controller/ScoreController.h"
#include "domino/controller/TurnController.h"
#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/reposition/RepositionTilesWithWeight.h"
#include "domino/controller/tile/TileCollections.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::Controller {

// Runs a match: deals each game, records every laid tile, spots a domino, moves drawn tiles into the
// hands, passes the turn, asks scoring for a winner and ends the match with a popup when a player
// passes the target or a game's countdown runs out. Scores carry from game to game; only the end of a
// match (or leaving it) clears them.
class DominoController final : public Engine::Component, public IDominoController {
public:
    // The popup that closes a match, won or lost.
    static constexpr int K_POPUP_WINLOSE = 3;

    explicit DominoController(DominoSettings settings = {});

    void Awake() override;
    void Start() override;

    Model::Owner CurrentTurn() const override { return _turnController.CurrentTurn(); }
    Engine::Component* Behaviour() const override { return _self; }
    void AddMovement(DominoTileWorld* boardToken, DominoTileWorld* move, Model::Owner owner) override;
    void AddTileFromBoneyard(Model::Owner owner, DominoTileWorld* token) override;
    void ResetGame() override;
    void RemoveTile(Model::Owner owner, DominoTileWorld* tileWorld) override;
    void OnGameTimeEnd() override;
    void StopDominoEarly() override;

    void StartDominoGame();
    void Domino(Model::Owner owner);
    void UpdateCameraBounds();
    // The end-of-match popup for the player who passed the target; the human reads "Victory!" only
    // when the human is that player.
    void WinMatch(Model::Owner winner = Model::Owner::Player1);
    std::string GetEndString(bool timedOut) const;

    bool IsFirstMovement() const { return _isFirstMovement; }
    void IsFirstMovement(bool value) { _isFirstMovement = value; }

    ScoreController& Score() { return _score; }
    TurnController& Turns() { return _turnController; }

    // Asked for an interstitial advertisement before every new deal. The call must return at once:
    // the match never waits for an advertisement. Empty until the ad service points it somewhere.
    static inline std::function<void()> InterstitialRequest;
    // Told once per match, when its end popup is asked for, with the scores as they stood.
    std::function<void(const MatchSummary&)> onMatchEnd;

    // How long a human who can neither lay a tile nor draw one looks at the board before the next deal.
    static constexpr float kBlockedGamePause = 1.5f;

    DominoSettings _settings;
    // Filled by the scene with the whole tile set before the first game.
    TileCollections tilesCollections;

private:
    // A human with nothing to lay and nothing to draw would otherwise wait for the countdown.
    void CheckBlockedHuman();
    // Moves a drawn tile from the boneyard into `owner`'s hand and onto the screen.
    void TakeFromBoneyard(Model::Owner owner, DominoTileWorld* token);
    void EndMatch(std::string title, std::optional<Model::Owner> winner);
    Engine::Routine ShowEndPopup(std::string title, std::string description);

    Engine::Component* _self;
    TurnController _turnController;
    ScoreController _score;
    RepositionTilesWithWeight _repositionTiles;
    bool _isFirstMovement = true;
    // False before the first game and after leaving for the menu: a late request for a new deal
    // (an opponent still thinking, a bonus still counting) then deals nothing.
    bool _gameRunning = false;
    bool _matchOver = true;        // the next deal starts a new match
    double _matchStartedAt = 0.0;  // game time
    int _gamesInMatch = 0;
    int _movesInMatch = 0;
    Model::Difficulty _matchLevel = Model::Difficulty::Normal;
};

}  // namespace VornTemplates::Domino::Controller
