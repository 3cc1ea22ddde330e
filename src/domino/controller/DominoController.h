#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "domino/controller/DominoSettings.h"
#include "domino/controller/MatchSummary.h"
#include "domino/controller/ScoreController.h"
#include "domino/controller/TurnController.h"
#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/reposition/RepositionTilesWithWeight.h"
#include "domino/controller/tile/MatchTiles.h"
#include "domino/controller/tile/TileCollections.h"
#include "domino/model/Registration.h"
#include "domino/model/match/Match.h"
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::Controller {

// Runs a match on the screen. The match itself is one match model (hands, boneyard, line of play, scores,
// turn, end of game and match), which every move goes through: the human's tile and the computer's are
// played on it, draws are taken from it and it scores them. The screen shows what the model decided: the
// tile collections show its hands and boneyard and record each tile on the shown line when it arrives
// (the rules read the model's line as it stood then); this controller spots a domino, passes the turn
// on screen, has scoring show the points and ends the match with a popup when a player passes the target
// or a game's countdown runs out. Scores carry from game to game; only the end of a match (or leaving it)
// clears them.
class DominoController final : public Engine::Component, public IDominoController {
public:
    // The popup that closes a match, won or lost.
    static constexpr int K_POPUP_WINLOSE = 3;

    explicit DominoController(DominoSettings settings = {});

    void Awake() override;
    void Start() override;

    Model::Owner CurrentTurn() const override { return _turnController.CurrentTurn(); }
    Engine::Component* Behaviour() const override { return _self; }
    bool ApplyMove(const TileMovementValidation& join, Model::Owner owner) override;
    void AddMovement(DominoTileWorld* boardToken, DominoTileWorld* move, Model::Owner owner) override;
    void AddTileFromBoneyard(Model::Owner owner, DominoTileWorld* token) override;
    void ResetGame() override;
    void EndBlockedGame() override;
    void DealAfterGameEnd() override;
    // The player tapped the table while a game's end holds: deal now.
    void SkipGameEndHold();
    void Pass(Model::Owner owner) override;
    const Model::Rules& GameRules() const override { return _match.GameRules(); }
    void RemoveTile(Model::Owner owner, DominoTileWorld* tileWorld) override;
    void OnGameTimeEnd() override;
    void StopDominoEarly() override;
    const Model::Match* CurrentMatch() const override { return &_match; }
    DominoTileWorld* PieceOf(std::int32_t tile) const override { return _tiles.PieceOf(tile); }
    std::int32_t NumberOf(const DominoTileWorld* piece) const override { return _tiles.NumberOf(piece); }

    void StartDominoGame();
    // Deals exactly these hands and boneyard (drawn from the front) on the match model and lists them
    // as dealt; a tile named nowhere stays out of the game. The deal after the shuffle goes through here,
    // and so does a set position.
    void DealHands(const TileCollections::Tiles& player1, const TileCollections::Tiles& player2,
                   const TileCollections::Tiles& boneyard);
    void Domino(Model::Owner owner);
    void UpdateCameraBounds();
    // The end-of-match popup for the player who passed the target; the human reads "Victory!" only
    // when the human is that player.
    void WinMatch(Model::Owner winner = Model::Owner::Player1);
    std::string GetEndString(bool timedOut) const;
    // The cheats panel did something: the match being played (or the next, between matches) is
    // reported as cheated.
    void CheatsUsed() { _cheatsUsed = true; }

    bool IsFirstMovement() const { return _isFirstMovement; }
    void IsFirstMovement(bool value) { _isFirstMovement = value; }

    ScoreController& Score() { return _score; }
    // The match being played: what the screen shows comes from here.
    const Model::Match& MatchModel() const { return _match; }
    TurnController& Turns() { return _turnController; }

    // Asked for an interstitial advertisement before every new deal. The call must return at once:
    // the match never waits for an advertisement. Empty until the ad service points it somewhere; it
    // belongs to the runtime, so every run of the game starts without one.
    static void InterstitialRequest(std::function<void()> request);
    // Runs the request, if any.
    static void RequestInterstitial();
    // Told once per match, when its end popup is asked for, with the scores as they stood: every
    // listener (the player's record, the autoplay bot's tally, a test) hears it.
    Engine::Listeners<const MatchSummary&> onMatchEnd;

    // How long the end of a game (the banner, the other hand face up) stays before the next deal when
    // the player does not tap, whichever side found the game blocked.
    static constexpr float kGameEndHold = 3.0f;
    // Once the match is won or lost, the last tile lands and its points reach the scoreboard before
    // the end window opens; then the new total shows for this long.
    static constexpr float kFinalScoreShown = 0.8f;

    DominoSettings _settings;
    // Filled by the scene with the whole tile set before the first game.
    TileCollections tilesCollections;

private:
    Model::Verdict PlayOnModel(std::int32_t tile, DominoTileWorld* boardToken, Model::Owner owner);
    // What the last move scored waits for the move to be shown; a domino's worth is kept for its banner.
    void ShowModelMove(std::int32_t tile);
    // A human with nothing to lay and nothing to draw would otherwise wait for the countdown.
    void CheckBlockedHuman();
    // Shows the points a blocked game gave the lighter hand.
    void ShowCountedHands();
    // Moves a drawn tile from the boneyard into `owner`'s hand and onto the screen.
    void TakeFromBoneyard(Model::Owner owner, DominoTileWorld* token);
    // Ends the match once: the end window opens and, until it is answered, nothing is moved, drawn,
    // counted or dealt.
    void EndMatch(std::string title, std::optional<Model::Owner> winner);
    // The end window's "Play again": a new match.
    void AnswerEndOfMatch();
    Engine::Routine ShowEndPopup(std::string title, std::string description);

    Engine::Component* _self;
    // The match being played and its pieces by number. A new one for every match.
    Model::Match _match{{}};
    MatchTiles _tiles;
    // What each move scored, by tile number, until its arrival shows it.
    std::map<std::int32_t, std::int32_t> _movePoints;
    // What the last emptied hand was worth to its player, its own last move included.
    std::int32_t _outPoints = 0;
    // The target the player chose for this match; nothing for the variant's own.
    std::optional<std::int32_t> _chosenTarget;
    TurnController _turnController;
    ScoreController _score;
    RepositionTilesWithWeight _repositionTiles;
    bool _isFirstMovement = true;
    // False before the first game and after leaving for the menu: a late request for a new deal
    // (an opponent still thinking, a bonus still counting) then deals nothing.
    bool _gameRunning = false;
    bool _matchOver = true;        // the next deal starts a new match
    bool _endShown = false;        // the match ended and its end window is not answered yet
    double _matchStartedAt = 0.0;  // game time
    int _gamesInMatch = 0;
    int _movesInMatch = 0;
    Model::Difficulty _matchLevel = Model::Difficulty::Normal;
    bool _cheatsUsed = false;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
