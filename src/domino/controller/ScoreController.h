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

// The two players' points over a whole match as the HUD shows them. The match model keeps the score and
// decides every point (a move's open ends, the bonus of an emptied hand, the win): this controller
// shows the points the model gave (the markers, the sounds, the bonus counting up tile by tile, each
// tile with a little flight) and keeps only what the HUD has been told so far. Without a match there
// is no score. Owned by the match controller.
class ScoreController {
public:
    ScoreController();
    ~ScoreController();
    ScoreController(const ScoreController&) = delete;
    ScoreController& operator=(const ScoreController&) = delete;

    // The match whose score this is.
    void Attach(Model::Match* match) { _match = match; }

    // Re-read at every deal: only the target changes, the points carry on.
    void Config(const DominoSettings& settings);
    void ResetPoints();
    std::string GetScoreString(Model::Owner owner) const;
    // The match's winner.
    bool CheckWin(Model::Owner owner) const;
    // Gives `owner` what the match's line as it stands is worth by the match's rules, and shows it. The
    // game itself never asks: the match scores every move it plays.
    void CheckIfAddPointWithMovement(Model::Owner owner);
    // Shows `points` the model gave `owner` for a move: the sound and the markers from the open ends.
    void ShowMovePoints(Model::Owner owner, int points);
    void AddPoints(Model::Owner owner, int amountAdd);
    // For the cheats panel, which has no reference of its own: the score controller created last.
    static void Cheats_AddPoints(Model::Owner owner, int amountAdd);
    // The match's open-end total.
    int GetOpenBoardTilesSum() const;
    // Counts the opponent's hand into `owner`'s score on the match controller's routine host, then
    // deals again (or hands the match to `owner`, see onBonusWin).
    void GetDominoPoints(Model::Owner owner);
    // Stops a bonus count where it is: nothing more is shown and no deal or win follows.
    void StopCounting();
    // The display catches up with the match's score at once, without markers: what a stopped bonus or
    // a move still on its way had not shown yet.
    void CatchUp();

    Engine::Routine DominoFeedback(Model::Owner owner);
    Engine::Routine CountProcess(Model::Owner owner, std::vector<Engine::Node*> listCount);

    // The match's score; nothing without a match.
    int Points(Model::Owner owner) const;

    // Called instead of a new deal when the bonus has taken `owner` past the target: that win must not
    // wait for a move in a later game. Without it the bonus always ends in a new deal.
    std::function<void(Model::Owner)> onBonusWin;

private:
    // Tells the HUD of `amount` more for `owner`, the markers flying from `origins`.
    void Show(Model::Owner owner, int amount, const std::vector<Engine::Node*>& origins);
    static std::vector<Engine::Node*> OpenEndNodes();
    // What one tile of the other hand adds to the bonus, as the match counts it.
    int TileWorth(Engine::Node* tile) const;

    // The points as the HUD shows them.
    std::map<Model::Owner, int> _scores;
    Model::Match* _match = nullptr;
    DominoSettings _dominoSettings;
    Engine::Component* _host = nullptr;  // the routine host of the running bonus count
    Engine::RoutineHandle _dominoRoutine;
    Engine::RoutineHandle _countRoutine;

    static inline ScoreController* _instance = nullptr;
};

}  // namespace VornTemplates::Domino::Controller
