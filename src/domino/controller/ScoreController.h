#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "domino/controller/DominoSettings.h"
#include "domino/model/match/Owner.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Component;
class Node;
}  // namespace Engine

namespace VornTemplates::Domino::Model {
class Match;
}  // namespace VornTemplates::Domino::Model

namespace VornTemplates::Domino::Controller {

// The two players' points over a whole match. After every move the open ends are added up and a
// multiple of 5 goes to the mover; a player who empties the hand gets 5 for every tile the opponent
// still holds, counted tile by tile with a little flight of each one. Owned by the match controller.
//
// With a match model attached the model keeps the score and decides every point: this controller then
// shows the points the model gave (the markers, the sounds, the bonus counting up tile by tile) and keeps
// only what the HUD has been told so far. Without one it keeps and counts the points itself.
class ScoreController {
public:
    ScoreController();
    ~ScoreController();
    ScoreController(const ScoreController&) = delete;
    ScoreController& operator=(const ScoreController&) = delete;

    // The match whose score this is; null keeps the points here.
    void Attach(Model::Match* match) { _match = match; }

    // Re-read at every deal: only the target changes, the points carry on.
    void Config(const DominoSettings& settings);
    void ResetPoints();
    std::string GetScoreString(Model::Owner owner) const;
    // The match's winner, when a match is attached; else reaching the target exactly is not enough:
    // it has to be passed.
    bool CheckWin(Model::Owner owner) const;
    void CheckIfAddPointWithMovement(Model::Owner owner);
    // Shows `points` the model gave `owner` for a move: the sound and the markers from the open ends.
    void ShowMovePoints(Model::Owner owner, int points);
    void AddPoints(Model::Owner owner, int amountAdd);
    // For the cheats panel, which has no reference of its own: the score controller created last.
    static void Cheats_AddPoints(Model::Owner owner, int amountAdd);
    int GetOpenBoardTilesSum() const;
    // Counts the opponent's hand into `owner`'s score on the match controller's routine host, then
    // deals again (or hands the match to `owner`, see onBonusWin).
    void GetDominoPoints(Model::Owner owner);
    // Stops a bonus count where it is: nothing more is shown and no deal or win follows.
    void StopCounting();

    Engine::Routine DominoFeedback(Model::Owner owner);
    Engine::Routine CountProcess(Model::Owner owner, std::vector<Engine::Node*> listCount);

    int Points(Model::Owner owner) const;

    // Called instead of a new deal when the bonus has taken `owner` past the target: that win must not
    // wait for a move in a later game. Without it the bonus always ends in a new deal.
    std::function<void(Model::Owner)> onBonusWin;

private:
    // Tells the HUD of `amount` more for `owner`, the markers flying from `origins`.
    void Show(Model::Owner owner, int amount, const std::vector<Engine::Node*>& origins);
    static std::vector<Engine::Node*> OpenEndNodes();
    // What one tile of the other hand adds to the bonus: 5, or its pips where the rules count pips.
    int TileWorth(Engine::Node* tile) const;

    int _pointsMatchEnds = 100;
    // The points as the HUD shows them (with no match attached, the points themselves).
    std::map<Model::Owner, int> _scores;
    Model::Match* _match = nullptr;
    DominoSettings _dominoSettings;
    Engine::Component* _host = nullptr;  // the routine host of the running bonus count
    Engine::RoutineHandle _dominoRoutine;
    Engine::RoutineHandle _countRoutine;

    static inline ScoreController* _instance = nullptr;
};

}  // namespace VornTemplates::Domino::Controller
