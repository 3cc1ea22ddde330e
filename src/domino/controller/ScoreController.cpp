/*
 * Keeps the scoreboard in step with the match. The match holds the real scores, which Points and
 * CheckWin read, while `_scores` holds what has been shown so far and may lag behind during a
 * count. Show moves the shown score on and tells the view. After a domino, GetDominoPoints starts
 * DominoFeedback, which lets CountProcess count the other hand tile by tile and then either
 * reports the win or asks for the next deal.
 */
#include "domino/controller/ScoreController.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/TweenExtensions.h"
#include "domino/controller/interfaces/IDominoTileView.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace VornTemplates::Domino::Controller {

namespace {
// How far a counted tile flies towards the winner's side of the screen, in canvas units.
constexpr float kDominoFlight = 150.0f;
constexpr float kDominoTileScale = 0.6f;
constexpr float kPauseBeforeCount = 0.5f;
constexpr float kPauseBetweenTiles = 0.5f;
constexpr float kPauseAfterCount = 0.1f;

Model::Owner Opponent(Model::Owner owner) {
    return owner == Model::Owner::Player1 ? Model::Owner::Player2 : Model::Owner::Player1;
}
}  // namespace

ScoreController::ScoreController() {
    _scores[Model::Owner::Player1] = 0;
    _scores[Model::Owner::Player2] = 0;
    // The controller built last is the one Cheats_AddPoints reaches.
    _instance = this;
}

// The bonus count runs on another object's host and calls back into this one; the cheats panel must
// not reach a controller that is gone.
ScoreController::~ScoreController() {
    _dominoRoutine.Stop();
    _countRoutine.Stop();
    // A newer controller may have taken the place already; destroying an older one must not clear
    // it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void ScoreController::Config(const DominoSettings& settings) {
    _dominoSettings = settings;
}

// Shown and real scores go to zero together. If only the shown ones did, CatchUp would take the
// whole match score as not yet shown and add it again.
void ScoreController::ResetPoints() {
    for (auto& [owner, points] : _scores) {
        points = 0;
    }
    if (_match != nullptr) {
        _match->ResetScores();
    }
    if (View::IScoreView* view = DependencyCache::ScoreView()) {
        view->Reset();
    }
}

int ScoreController::Points(Model::Owner owner) const {
    return _match != nullptr ? _match->Score(owner) : 0;
}

std::string ScoreController::GetScoreString(Model::Owner owner) const {
    return std::to_string(Points(owner));
}

// Asks the match, so it can be true while the scoreboard is still counting up to the winning
// total.
bool ScoreController::CheckWin(Model::Owner owner) const {
    return _match != nullptr && _match->Winner() == owner;
}

// Counts the match's line as played, which can be ahead of the tiles that have arrived on screen.
int ScoreController::GetOpenBoardTilesSum() const {
    return _match != nullptr ? Model::RuleBook::OpenEndTotal(_match->Board()) : 0;
}

void ScoreController::CheckIfAddPointWithMovement(Model::Owner owner) {
    if (_match == nullptr) {
        return;
    }
    // What the line is worth by the match's rules, given to the mover on the match and shown.
    const int points = _match->GameRules().PointsFor(GetOpenBoardTilesSum());
    if (points > 0) {
        _match->AwardPoints(owner, points);
    }
    ShowMovePoints(owner, points);
}

// Shows points without awarding them, so the match must have them already. A move worth 5 plays
// FX5, one worth 10 or 15 plays FX10.
void ScoreController::ShowMovePoints(Model::Owner owner, int points) {
    if (points < 1) {
        return;
    }
    if (ISoundController* sound = DependencyCache::SoundController()) {
        sound->PlayFX(points >= 10 ? AudioID::FX10 : AudioID::FX5);
    }
    Show(owner, points, OpenEndNodes());
}

// Unlike ShowMovePoints this also awards the points on the match. Using it for points the match
// has already counted would count them twice.
void ScoreController::AddPoints(Model::Owner owner, int amountAdd) {
    if (amountAdd == 0) {
        return;
    }
    if (_match != nullptr) {
        _match->AwardPoints(owner, amountAdd);
    }
    Show(owner, amountAdd, OpenEndNodes());
}

// The markers fly from every end that is open now.
std::vector<Engine::Node*> ScoreController::OpenEndNodes() {
    std::vector<Engine::Node*> origins;
    // Without a score view nothing would use the origins, so the collections are not asked.
    if (DependencyCache::ScoreView() == nullptr) {
        return origins;
    }
    if (ITileCollection* collections = DependencyCache::TilesCollections()) {
        for (DominoTileWorld* tile : collections->GetOpenTiles()) {
            origins.push_back(tile->GetNode());
        }
    }
    return origins;
}

void ScoreController::Show(Model::Owner owner, int amount, const std::vector<Engine::Node*>& origins) {
    const int previous = _scores[owner];
    // Updated even when there is no view, so that CatchUp's difference stays right. With 20 shown
    // and 15 added, the view receives 20 and 35.
    _scores[owner] = previous + amount;
    if (View::IScoreView* view = DependencyCache::ScoreView()) {
        view->SetScore(owner, origins, previous, _scores[owner]);
    }
}

void ScoreController::Cheats_AddPoints(Model::Owner owner, int amountAdd) {
    if (_instance != nullptr) {
        _instance->AddPoints(owner, amountAdd);
    }
}

// Goes from the screen node to its view, its piece and its tile number, then asks the match for
// the worth, so the count uses the match's own values. The number is -1 when there is no
// controller, and the worth is 0 without a match.
int ScoreController::TileWorth(Engine::Node* tile) const {
    const auto* view = tile != nullptr ? tile->GetComponent<View::IDominoTileView>() : nullptr;
    const DominoTileWorld* piece = view != nullptr ? view->WorldTile() : nullptr;
    const IDominoController* match = DependencyCache::DominoController();
    const std::int32_t number = match != nullptr ? match->NumberOf(piece) : -1;
    return _match != nullptr ? _match->BonusWorth(number) : 0;
}

void ScoreController::GetDominoPoints(Model::Owner owner) {
    IDominoController* match = DependencyCache::DominoController();
    Engine::Component* host = match != nullptr ? match->Behaviour() : nullptr;
    if (host == nullptr) {
        return;
    }
    // Kept for DominoFeedback, which starts the count on the same host.
    _host = host;
    _dominoRoutine = host->StartRoutine(DominoFeedback(owner));
}

// Stops only the showing. The match keeps its points, and CatchUp can bring the scoreboard up to
// them afterwards.
void ScoreController::StopCounting() {
    _countRoutine.Stop();
    _dominoRoutine.Stop();
}

// Shows in one step whatever the scoreboard still lacks: with 85 on the match and 60 shown, it
// adds 25. No origins are passed, as the points come from no particular tile. A second call finds
// no difference and does nothing.
void ScoreController::CatchUp() {
    if (_match == nullptr) {
        return;
    }
    for (const Model::Owner owner : {Model::Owner::Player1, Model::Owner::Player2}) {
        const int unshown = _match->Score(owner) - _scores[owner];
        if (unshown != 0) {
            Show(owner, unshown, {});
        }
    }
}

Engine::Routine ScoreController::DominoFeedback(Model::Owner owner) {
    co_await Engine::WaitForSeconds{kPauseBeforeCount};
    std::vector<Engine::Node*> opponentTiles;
    if (View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        // The hand counted is the loser's: when Player1 went out, Player2's tiles are taken.
        opponentTiles =
            Opponent(owner) == Model::Owner::Player2 ? hands->TilesUIPlayer2() : hands->TilesUIPlayer1();
    }
    if (_match != nullptr && _match->GameRules().outScoring == Model::OutScoring::LastTile) {
        // Going out is worth a point of its own; the other hand is not counted.
        Show(owner, _match->GameRules().lastTilePoints, {});
    } else {
        // Started on its own handle so that the count, too, stops with this controller.
        _countRoutine = _host->StartRoutine(CountProcess(owner, opponentTiles));
        co_await _countRoutine;
    }
    // Either the win is reported or a new deal is requested, never both. This comes after the
    // count has been awaited, so the tiles are not dealt away while they are still being counted.
    // A win with no onBonusWin set takes the dealing branch.
    if (CheckWin(owner) && onBonusWin) {
        onBonusWin(owner);
    } else if (IDominoController* match = DependencyCache::DominoController()) {
        match->DealAfterGameEnd();
    }
    co_await Engine::WaitForSeconds{kPauseAfterCount};
}

// Each tile shrinks, flies, grows back and only then adds its points. With the default settings
// that takes 0.15 + 0.12 + 0.12 seconds and a pause of 0.5, so 0.89 seconds a tile and 6.23 for
// seven. The nodes must stay alive throughout, since the list holds plain pointers across every
// wait.
Engine::Routine ScoreController::CountProcess(Model::Owner owner, std::vector<Engine::Node*> listCount) {
    const float timeScale = _dominoSettings.timeScaleOnDominoFeedback;
    const auto easeScale = static_cast<Engine::Ease>(_dominoSettings.easeScaleOnDominoFeedback);
    const float timeMove = _dominoSettings.timeMoveOnDominoFeedback;
    const auto easeMove = static_cast<Engine::Ease>(_dominoSettings.easeMoveOnDominoFeedback);
    // Each tile flies towards the side of the screen where the winner sits.
    const float flight = owner == Model::Owner::Player1 ? -kDominoFlight : kDominoFlight;
    for (Engine::Node* tile : listCount) {
        if (View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
            hands->SetTileDrag(tile);
        }
        // Only the height changes, so the tiles keep their spacing along the row.
        const Engine::Vector3 target = tile->LocalPosition() + Engine::Vector3{0.0f, flight, 0.0f};

        TweenExtensions::DOScale(tile, {kDominoTileScale, kDominoTileScale, kDominoTileScale}, timeScale,
                                 easeScale);
        // Each wait lasts as long as the tween just started, so one step ends before the next
        // begins. Changing a duration means changing both.
        co_await Engine::WaitForSeconds{timeScale};
        TweenExtensions::DOLocalMove(tile, target, timeMove, easeMove);
        co_await Engine::WaitForSeconds{timeMove};
        TweenExtensions::DOScale(tile, {1.0f, 1.0f, 1.0f}, timeMove, easeMove);
        co_await Engine::WaitForSeconds{timeMove};

        // The model counted the bonus when the hand was emptied; the HUD counts it up tile by tile.
        Show(owner, TileWorth(tile), {tile});
        co_await Engine::WaitForSeconds{kPauseBetweenTiles};
    }
}

}  // namespace VornTemplates::Domino::Controller
