/*
 * Plays the second seat's turns: it waits a random pause, picks a move and sends the tile off, or
 * else draws, passes or ends the blocked game. StartMoveLogic starts one of two routines, and both
 * end in MakeMove once the countdown is not held. At Expert level the pause is also spent
 * searching in short slices, one per frame, and the search, the table it saw and the match
 * position it began from stay in members until PlayThought uses them. Without a usable thought,
 * MakeMove chooses on the spot from what the seat may see. Both ways yield indices into the seen
 * table, which are turned back into pieces and validated before anything is laid.
 */
#include "domino/controller/AIController.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DifficultySetting.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/interfaces/IDominoTileView.h"
#include "domino/controller/interfaces/ITimer.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/TileMove.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/ServiceLocator.h"
#include "domino/model/match/ComputerPlayer.h"
#include "domino/model/match/Match.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace VornTemplates::Domino::Controller {

using Model::Owner;

namespace {
// The computer's chance comes from the game's generator, which --seed fixes.
class GameRandom final : public Model::IRandomSource {
public:
    std::int32_t Below(std::int32_t count) override {
        // With a count of 0 or 1 there is nothing to choose, so the answer is 0 and no number is
        // taken from the generator.
        return count < 2 ? 0 : Engine::Random::Range(0, count);
    }
};
// One tally for the whole process, made on first use and shared by every controller. Thinking()
// hands out a reference to it, so a caller that keeps the reference sees later slices added.
AIController::ThinkingTally& TallyOfThinking() {
    static AIController::ThinkingTally tally;
    return tally;
}

}  // namespace

const AIController::ThinkingTally& AIController::Thinking() {
    return TallyOfThinking();
}

void AIController::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IAIController>(this);
}

void AIController::StartMoveLogic() {
    const float pause = Engine::Random::Range(kMinThinkSeconds, kMaxThinkSeconds);
    if (PlaysAt() == Model::Difficulty::Expert) {
        StartRoutine(ThinkAhead(pause));
        return;
    }
    StartRoutine(WaitForMove(pause));
}

Model::Difficulty AIController::PlaysAt() const {
    // A level set on this controller wins over the saved setting. It is looked up anew at each
    // call, so a changed setting counts from the next question, even between the start of a pause
    // and its move.
    return Level.value_or(DifficultySetting::Load());
}

Engine::Routine AIController::ThinkAhead(float time) {
    BeginThinking();
    const double until = Engine::Time::GameTime() + static_cast<double>(time);
    // Both conditions must end before the move: the pause has to pass and the search has to finish
    // or reach a limit. With a pause of 1.5 s, a search settled after 0.2 s leaves the remaining
    // frames idle, while one still running at 1.5 s delays the move.
    while (Engine::Time::GameTime() < until || StillThinking()) {
        ThinkFor(kThinkSliceSeconds);
        co_await Engine::NextFrame{};
    }
    // The hold is checked only after the thinking, so the search goes on behind an open window and
    // just the move waits.
    while (CountdownHeld()) {
        co_await Engine::NextFrame{};
    }
    MakeMove();
}

// A window in front of the match (the settings) holds its countdown; the computer's move waits with it.
bool AIController::CountdownHeld() {
    const ITimer* timer = DependencyCache::Timer();
    // Without a timer nothing can hold the move, so the routines do not wait forever.
    return timer != nullptr && timer->IsTimerPaused();
}

// A few counts stand in for the whole match state, so that a stale thought can be told cheaply.
// Drawing a tile, for example, turns a hand of 7 and a boneyard of 14 into 8 and 13, which no
// longer compares equal.
AIController::Position AIController::PositionOf(const Model::Match& match) {
    return {match.Games(), match.Moves(), match.Hand(Owner::Player1).size(),
            match.Hand(Owner::Player2).size(), match.Boneyard().size()};
}

void AIController::BeginThinking() {
    // The old search goes first, so the early return below leaves no thought at all: StillThinking
    // is then false and MakeMove falls back to its own choice.
    _search.reset();
    _thoughtSeconds = 0.0;
    const IDominoController* controller = DependencyCache::DominoController();
    const Model::Match* match = controller != nullptr ? controller->CurrentMatch() : nullptr;
    if (match == nullptr || match->GameOver() || match->Turn() != Owner::Player2) {
        return;
    }
    GameRandom random;
    // The seen table is kept as long as the search, because PlayThought needs its lists to turn
    // the chosen indices back into tiles.
    _seen = match->SeenBy(Owner::Player2);
    _search = std::make_unique<Model::ExpertSearch>(_seen.View(), Model::ExpertSearch::SeedFrom(random));
    _thoughtFor = PositionOf(*match);
}

bool AIController::StillThinking() const {
    // The seconds compared here are those spent inside rounds, summed over all slices, not the
    // time since the pause began. Whichever limit is reached first ends the thinking.
    return _search != nullptr && !_search->Settled() && _search->Playouts() < expertPlayouts &&
           _thoughtSeconds < static_cast<double>(expertThinkSeconds);
}

std::int64_t AIController::ExpertPlayoutsSoFar() const {
    // Falls back to 0 as soon as PlayThought has taken the search, so it has to be read before the
    // move is made.
    return _search != nullptr ? _search->Playouts() : 0;
}

// Rounds until the slice is used up; a round is a few dozen microseconds, so a slice ends close to its
// length.
void AIController::ThinkFor(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    // The time is checked before a round, never during one, so a slice may overrun by up to one
    // round. With a slice of 0.004 s, a round begun at 0.0039 s still runs to its end.
    while (StillThinking() && std::chrono::duration<double>(last - start).count() < seconds) {
        _search->RunRound();
        const Clock::time_point now = Clock::now();
        _thoughtSeconds += std::chrono::duration<double>(now - last).count();
        last = now;
    }
    // Frames that ran no round, such as those that only wait out the pause, stay out of the tally
    // and do not water down its average.
    if (last != start) {
        ThinkingTally& tally = TallyOfThinking();
        const double slice = std::chrono::duration<double>(last - start).count();
        ++tally.frames;
        tally.seconds += slice;
        tally.longestSlice = std::max(tally.longestSlice, slice);
    }
}

bool AIController::PlayThought() {
    // Taking the search out of the member makes each thought good for one attempt. Whichever
    // return follows, a later move cannot find it again.
    const std::unique_ptr<Model::ExpertSearch> search = std::move(_search);
    IDominoController* controller = DependencyCache::DominoController();
    const Model::Match* match = controller != nullptr ? controller->CurrentMatch() : nullptr;
    // The choice holds indices into the table as it was seen, so they mean something only while
    // the match stands at the same position. Otherwise MakeMove chooses afresh.
    if (search == nullptr || match == nullptr || !(PositionOf(*match) == _thoughtFor)) {
        return false;
    }
    const Model::ComputerChoice choice = search->Best();
    // A choice to play nothing is not acted on here; returning false lets MakeMove come to the
    // draw, the pass or the blocked game.
    if (!choice.Plays()) {
        return false;
    }
    DominoTileWorld* tile =
        controller->PieceOf(_seen.handTiles.at(static_cast<std::size_t>(choice.handIndex)));
    if (tile == nullptr) {
        return false;
    }
    // A negative open index marks the first tile of a game, which has no board tile to be
    // validated against.
    if (choice.openIndex < 0) {
        SetPiece(TileMove::Opening(tile), tile);
        return true;
    }
    // The open index leads to a board position, and that to a tile: with openPositions {0, 5}, an
    // openIndex of 1 means board entry 5. The live board can be read here because the position was
    // found unchanged above.
    const std::int32_t at = _seen.openPositions.at(static_cast<std::size_t>(choice.openIndex));
    DominoTileWorld* boardTile = controller->PieceOf(match->Board()[static_cast<std::size_t>(at)].tile);
    const TileMovementValidation result = MovementValidatorController::GetValidatedPosition(tile, boardTile);
    if (!result.IsValidated) {
        return false;
    }
    SetPiece(result, tile);
    return true;
}

Engine::Routine AIController::WaitForMove(float time) {
    co_await Engine::WaitForSeconds{time};
    // Looked at after the pause and once per frame, so a window opened during the pause delays the
    // move until it is closed.
    while (CountdownHeld()) {
        co_await Engine::NextFrame{};
    }
    MakeMove();
}

void AIController::MakeMove() {
    ITileCollection* tiles = DependencyCache::TilesCollections();
    IDominoController* match = DependencyCache::DominoController();
    if (tiles == nullptr || match == nullptr) {
        return;
    }
    // A thought that outlived its game must not play into the next deal, nor end a match that was
    // left for the menu.
    if (match->CurrentTurn() != Owner::Player2 || tiles->GetPlayerDeck(Owner::Player2).empty()) {
        return;
    }
    if (PlayThought()) {
        return;
    }
    // The computer sees the table as its side may: the match's own view, turned back into pieces.
    const Model::Match* model = match->CurrentMatch();
    if (model == nullptr) {
        return;
    }
    const Model::SeenTable seen = model->SeenBy(Owner::Player2);
    std::vector<DominoTileWorld*> open;
    std::vector<DominoTileWorld*> hand;
    // Both lists keep the order of the seen table, since the choice below indexes them directly.
    // Skipping or sorting an entry would lay a different tile from the one chosen.
    for (const std::int32_t tile : seen.handTiles) {
        hand.push_back(match->PieceOf(tile));
    }
    for (const std::int32_t at : seen.openPositions) {
        open.push_back(match->PieceOf(seen.board[static_cast<std::size_t>(at)].tile));
    }
    GameRandom random;
    // The Expert thinks in slices during its pause (ThinkAhead); a move asked at once gets Hard's.
    const Model::Difficulty level = PlaysAt();
    const Model::ComputerChoice choice = Model::ComputerPlayer::Choose(
        level == Model::Difficulty::Expert ? Model::Difficulty::Hard : level, seen.View(), random);
    if (choice.Plays()) {
        DominoTileWorld* tile = hand[static_cast<std::size_t>(choice.handIndex)];
        if (choice.openIndex < 0) {
            SetPiece(TileMove::Opening(tile), tile);
            return;
        }
        const TileMovementValidation result = MovementValidatorController::GetValidatedPosition(
            tile, open[static_cast<std::size_t>(choice.openIndex)]);
        if (result.IsValidated) {
            SetPiece(result, tile);
            return;
        }
    }
    const Model::Rules& rules = match->GameRules();
    // Reached when no tile was laid. If drawing is not allowed or the boneyard is empty, the rules
    // decide between passing the turn and ending the game as blocked; in all other cases one tile
    // is drawn.
    if (!rules.drawFromBoneyard || tiles->BoneyardCount() < 1) {
        if (rules.stuckPlayerPasses) {
            match->Pass(Owner::Player2);
            return;
        }
        Engine::Log::Info("No more pieces");
        // Shown like the human's blocked game, not dealt over at once.
        match->EndBlockedGame();
        return;
    }
    View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView();
    DominoTileWorld* drawn = hands != nullptr ? hands->GetRandomBoneyardTile() : nullptr;
    match->AddTileFromBoneyard(Owner::Player2, drawn);
    if (View::IPlayer2ViewInfo* label = DependencyCache::Player2ViewInfo()) {
        label->Set("Taking token from boneyard..");
    }
    // A draw does not end the turn: a new pause begins and MakeMove runs again with the larger
    // hand. At Expert level this also starts a new search, as the old one knew nothing of the
    // drawn tile.
    StartMoveLogic();
}

bool AIController::TrySetPiece(const std::vector<DominoTileWorld*>& openTokensOnBoard,
                               DominoTileWorld* tokenAICheck) {
    // The tiles are tried in the order given, and the first that fits is used even if a later one
    // would fit too.
    for (DominoTileWorld* boardTile : openTokensOnBoard) {
        const TileMovementValidation result =
            MovementValidatorController::GetValidatedPosition(tokenAICheck, boardTile);
        if (result.IsValidated) {
            SetPiece(result, tokenAICheck);
            return true;
        }
    }
    return false;
}

// The earliest open board tile that takes anything wins, with the first hand tile it takes.
bool AIController::TrySetAnyPossibleMove(const std::vector<DominoTileWorld*>& openTokensOnBoard) {
    ITileCollection* tiles = DependencyCache::TilesCollections();
    if (tiles == nullptr) {
        return false;
    }
    const std::vector<DominoTileWorld*> hand = tiles->GetPlayerDeck(Owner::Player2);
    // The board tile is the outer loop, so its order outweighs the hand's. If the first hand tile
    // fits only the second open tile and the second hand tile fits the first, the second hand tile
    // is played.
    for (DominoTileWorld* boardTile : openTokensOnBoard) {
        for (DominoTileWorld* tile : hand) {
            const TileMovementValidation result =
                MovementValidatorController::GetValidatedPosition(tile, boardTile);
            if (result.IsValidated) {
                SetPiece(result, tile);
                return true;
            }
        }
    }
    return false;
}

void AIController::SetPiece(const TileMovementValidation& movementValidation,
                            DominoTileWorld* tokenInteract) {
    if (!movementValidation.IsValidated || tokenInteract == nullptr) {
        return;
    }
    // The tile sets off from where the computer's hand shows it. The interface canvas lives in the
    // camera's world, so the hand tile's world point is the spot on screen the player sees it at.
    if (View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        for (Engine::Node* uiTile : hands->TilesUIPlayer2()) {
            const auto* view = uiTile != nullptr ? uiTile->GetComponent<View::IDominoTileView>() : nullptr;
            if (view != nullptr && view->WorldTile() == tokenInteract) {
                Engine::Node* node = tokenInteract->GetNode();
                const Engine::Vector3 from = uiTile->Position();
                // Only x and y come from the hand's picture; the piece keeps its own z, and so its
                // depth in the scene. If no picture shows this tile, the piece sets off from where
                // it already is.
                node->Position({from.x, from.y, node->Position().z});
                break;
            }
        }
    }
    tokenInteract->SetValueSprite();
    // Reported at once: the match goes on while the tile is still on its way.
    TileMove::Play(movementValidation, Owner::Player2, false);
}

void AIController::SetUses(const TileMovementValidation& movementValidation, DominoTileWorld* tokenInteract) {
    // The match decides the sides and open ends; without one nothing is laid.
    IDominoController* match = DependencyCache::DominoController();
    // The match is asked before anything else changes, so a refused move leaves the tile's place,
    // the hand and the list of movements as they were.
    if (match == nullptr || !match->ApplyMove(movementValidation, Owner::Player2)) {
        return;
    }
    tokenInteract->Model.Place = Model::TilePlace::Board;
    match->RemoveTile(Owner::Player2, tokenInteract);
    match->AddMovement(movementValidation.TileOnBoard, tokenInteract, Owner::Player2);
}

}  // namespace VornTemplates::Domino::Controller
