#include "domino/controller/DominoController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DifficultySetting.h"
#include "domino/controller/MatchOptions.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/interfaces/IGameEndView.h"
#include "domino/controller/interfaces/IScoreView.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace VornTemplates::Domino::Controller {

using Model::Owner;

namespace {
// Where this run of the game sends the request for an interstitial before a new deal.
struct InterstitialHook final : Engine::RuntimeExtension {
    explicit InterstitialHook(Engine::Runtime& /*runtime*/) {}

    std::function<void()> request;
};

constexpr const char* kGameEndCall = "GameEnd";
// The longest a tile's slide can take (a tile record's bound): the end window never waits longer for it.
constexpr float kLongestSlide = 10.0f;
constexpr const char* kPlayAgain = "Play again";
// Neither side: the turn between the end of a match and the start of the next.
constexpr auto kNobody = static_cast<Owner>(0);

// The levels are numbered from the easiest up.
Model::Difficulty EasierOf(Model::Difficulty a, Model::Difficulty b) {
    return static_cast<int>(a) <= static_cast<int>(b) ? a : b;
}

void PlaySound(AudioID id) {
    if (ISoundController* sound = DependencyCache::SoundController()) {
        sound->PlayFX(id);
    }
}

void CloseBoneyard() {
    if (View::IBoneyardView* boneyard = DependencyCache::BoneyardView()) {
        boneyard->Close();
    }
}

// The hand view and the camera forget the game that is being put away.
void ClearTableViews() {
    CloseBoneyard();
    if (View::IGameEndView* moment = Model::ServiceLocator::Instance().Find<View::IGameEndView>()) {
        moment->Hide();
    }
    if (View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        hands->ResetTiles();
    }
    if (ICameraController* camera = DependencyCache::CameraController()) {
        camera->Reset();
    }
}
}  // namespace

DominoController::DominoController(DominoSettings settings) : _settings(settings), _self(this) {
    _score.Attach(&_match);
    _repositionTiles.Attach(&_match, &_tiles);
    tilesCollections.Attach(&_match, &_tiles);
    // A bonus that carries a player past the target ends the match there and then, not at that
    // player's next move in another game.
    _score.onBonusWin = [this](Owner winner) { WinMatch(winner); };
}

void DominoController::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IDominoController>(this);
    tilesCollections.SetupServiceProvider();
}

void DominoController::Start() {
    MovementValidatorController::Init(false, this);
}

void DominoController::StartDominoGame() {
    _gameRunning = true;
    if (_matchOver) {
        _matchOver = false;
        _matchStartedAt = Engine::Time::GameTime();
        _gamesInMatch = 0;
        _movesInMatch = 0;
        // Every piece of the set is parked between matches: they are numbered afresh for the new model.
        // Points given before the first deal (the cheats panel) stay with the match.
        _tiles.Number(tilesCollections.AllDominoWorldTiles());
        const std::int32_t player1 = _match.Score(Owner::Player1);
        const std::int32_t player2 = _match.Score(Owner::Player2);
        const Model::Variant variant = MatchOptions::LoadVariant();
        _chosenTarget = MatchOptions::LoadTarget();
        _match = Model::Match(_tiles.TileSet(), Model::Rules::For(variant),
                              MatchOptions::TargetFor(variant, _chosenTarget, _settings.PointsEndMatch));
        _match.AwardPoints(Owner::Player1, player1);
        _match.AwardPoints(Owner::Player2, player2);
        _matchLevel = DifficultySetting::Load();
    }
    _match.SetTarget(
        MatchOptions::TargetFor(_match.GameRules().variant, _chosenTarget, _settings.PointsEndMatch));
    ++_gamesInMatch;
    // The line of this game folds to the shape of the room the screen leaves it now.
    if (const DominoTileWorld* piece = _tiles.PieceOf(0)) {
        Model::LineSettings line = RepositionTilesWithWeight::LineFor(*piece);
        if (const ICameraController* camera = DependencyCache::CameraController()) {
            line = RepositionTilesWithWeight::FitTo(line, camera->LineRoomAspect());
        }
        _match.SetLine(line);
    }
    _isFirstMovement = true;
    PlaySound(AudioID::REFILL);
    _score.Config(_settings);
    if (ITimer* timer = DependencyCache::Timer()) {
        timer->Pause(false);
        timer->StartTimer(_settings.TimerSecsEndMatch);
    }
    // The pieces are shuffled and shown dealt; the model is dealt the same hands.
    const TileCollections::Deal deal = tilesCollections.InitCollections();
    DealHands(deal.player1, deal.player2, deal.boneyard);
    // Given once the match holds the new game: its board is empty, so the human can play and the
    // boneyard panel stays shut.
    _turnController.SetInitTurn(Owner::Player1);
}

void DominoController::DealHands(const TileCollections::Tiles& player1, const TileCollections::Tiles& player2,
                                 const TileCollections::Tiles& boneyard) {
    _movePoints.clear();
    if (!_match.DealHands(_tiles.NumbersOf(player1), _tiles.NumbersOf(player2), _tiles.NumbersOf(boneyard))) {
        Engine::Log::Error("The deal names a tile outside the match");
        return;
    }
    _match.ClearEvents();
    // From here the hands and the boneyard shown are the match's.
    tilesCollections.Dealt();
}

bool DominoController::ApplyMove(const TileMovementValidation& join, Owner owner) {
    const std::int32_t tile = _tiles.NumberOf(join.TileInteraction);
    const Model::Verdict verdict =
        tile < 0 ? Model::Verdict{Model::Refusal::NotInHand} : PlayOnModel(tile, join.TileOnBoard, owner);
    if (!verdict) {
        Engine::Log::Info(std::string("The match refused a move: ") + Model::Describe(verdict.refusal));
        return false;
    }
    return true;
}

Model::Verdict DominoController::PlayOnModel(std::int32_t tile, DominoTileWorld* boardToken, Owner owner) {
    // The opening tile joins nothing; the model ignores the position then.
    const std::int32_t at = _match.Board().empty() ? 0 : _match.BoardPositionOf(_tiles.NumberOf(boardToken));
    if (const Model::Verdict verdict = _match.Play(owner, tile, at); !verdict) {
        return verdict;
    }
    ShowModelMove(tile);
    return {};
}

void DominoController::ShowModelMove(std::int32_t tile) {
    std::int32_t points = 0;
    for (const Model::MatchEvent& event : _match.Events()) {
        if (event.kind == Model::MatchEventKind::PointsScored) {
            points += event.points;
        } else if (event.kind == Model::MatchEventKind::Domino) {
            _outPoints = event.points;
        }
    }
    if (_match.GameOver() && (_match.Hand(Owner::Player1).empty() || _match.Hand(Owner::Player2).empty())) {
        // The last tile's own points (where the rules score it) are part of what going out was worth.
        _outPoints += points;
    }
    _match.ClearEvents();
    _movePoints[tile] = points;
}

void DominoController::AddMovement(DominoTileWorld* boardToken, DominoTileWorld* move, Owner owner) {
    tilesCollections.MovementsDone().push_back(move);
    if (_endShown) {
        // The match ended while the tile was on its way: it lands where the match laid it, and nothing
        // else happens (no points shown, no domino, no turn) until the end-of-match window is answered.
        _repositionTiles.RepositionTiles(boardToken, move);
        UpdateCameraBounds();
        return;
    }
    // The human has played: the boneyard is not needed through the computer's turn.
    if (owner == Owner::Player1) {
        CloseBoneyard();
    }
    ++_movesInMatch;
    if (owner == Owner::Player2) {
        _matchLevel = EasierOf(_matchLevel, DifficultySetting::Load());
    }
    // Which tile is the spinner the match decided when it was laid (see ShowModelMove).
    _isFirstMovement = false;
    // The match laid the tile where the line goes and facing its final way; the piece follows now that
    // it is there. The last tile of a game is shown and framed like any other: the game's end is
    // looked at.
    _repositionTiles.RepositionTiles(boardToken, move);
    UpdateCameraBounds();
    if (_match.Hand(owner).empty()) {
        // Where the last tile scores like any other, its points show before the hand is counted.
        const auto scored = _movePoints.find(_tiles.NumberOf(move));
        if (scored != _movePoints.end()) {
            _score.ShowMovePoints(owner, scored->second);
            _movePoints.erase(scored);
        }
        Domino(owner);
        return;
    }
    // The model scored the move when it was played; the HUD shows it now that the tile is there.
    const auto scored = _movePoints.find(_tiles.NumberOf(move));
    if (scored != _movePoints.end()) {
        _score.ShowMovePoints(owner, scored->second);
        _movePoints.erase(scored);
    }
    // A winning move ends the match where it stands: the turn does not pass, so nobody plays on
    // behind the end popup.
    if (_match.Winner() == owner) {
        WinMatch(owner);
        return;
    }
    _turnController.ReportMovementDone(owner);
    CheckBlockedHuman();
}

void DominoController::UpdateCameraBounds() {
    // The box around the tiles' edges where each ends up: the place and facing the match laid it with,
    // turned with the line where it bent (the straight place a bent tile was first aimed at lies off
    // the line and would widen the frame for nothing); the place it was aimed at until the match knows it.
    std::optional<Engine::Vector3> min;
    Engine::Vector3 max;
    for (const DominoTileWorld* tile : tilesCollections.MovementsDone()) {
        if (!tile->MovementValidation.has_value()) {
            continue;
        }
        Engine::Vector3 p = tile->MovementValidation->Position;
        Model::TileFacing facing = tile->MovementValidation->Direction;
        if (const std::int32_t at = _match.BoardPositionOf(_tiles.NumberOf(tile)); at >= 0) {
            const Model::LaidTile& laid = _match.Board()[static_cast<std::size_t>(at)];
            p = {laid.x, laid.y, p.z};
            facing = laid.facing;
        }
        const bool sideways = facing == Model::TileFacing::Left || facing == Model::TileFacing::Right;
        const float across = 0.5f * tile->PositionHelper.sizeX;
        const float along = 0.5f * tile->PositionHelper.sizeY;
        const Engine::Vector3 half{sideways ? along : across, sideways ? across : along, 0.0f};
        const Engine::Vector3 low = p - half;
        const Engine::Vector3 high = p + half;
        if (!min.has_value()) {
            min = low;
            max = high;
        }
        min = Engine::Vector3{std::min(min->x, low.x), std::min(min->y, low.y), std::min(min->z, low.z)};
        max = {std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z)};
    }
    if (!min.has_value()) {
        return;
    }
    const Engine::Vector3 extents = (max - *min) * 0.5f;
    if (ICameraController* camera = DependencyCache::CameraController()) {
        camera->AdjustCameraToBounds(Model::Bounds{*min + extents, extents});
    }
}

void DominoController::AddTileFromBoneyard(Owner owner, DominoTileWorld* token) {
    if (_endShown) {
        return;
    }
    PlaySound(AudioID::TAKE);
    View::IBoneyardView* boneyard = DependencyCache::BoneyardView();
    if (boneyard != nullptr) {
        boneyard->SetAllowTakeTiles(false);
    }
    if (owner == Owner::Player1) {
        TakeFromBoneyard(owner, token);
        // Asked once the drawn tile is in the hand: a draw that can be played shuts the panel at once,
        // so no further tap takes another tile.
        if (_match.CanPlay(Owner::Player1)) {
            if (boneyard != nullptr) {
                boneyard->Close();
            }
        } else if (boneyard != nullptr) {
            boneyard->SetAllowTakeTiles(true);
        }
        CheckBlockedHuman();
        return;
    }
    if (_match.CanPlay(Owner::Player1)) {
        if (boneyard != nullptr) {
            boneyard->Close();
        }
    } else {
        if (boneyard != nullptr) {
            boneyard->SetAllowTakeTiles(true);
        }
        if (_match.Boneyard().empty()) {
            Engine::Log::Info("Not more pieces");
            IDominoController* match = DependencyCache::DominoController();
            (match != nullptr ? match : this)->ResetGame();
            return;
        }
    }
    TakeFromBoneyard(owner, token);
}

void DominoController::TakeFromBoneyard(Owner owner, DominoTileWorld* token) {
    if (token == nullptr) {
        return;
    }
    if (const Model::Verdict verdict = _match.Draw(owner, _tiles.NumberOf(token)); !verdict) {
        Engine::Log::Info(std::string("The match refused a draw: ") + Model::Describe(verdict.refusal));
        return;
    }
    _match.ClearEvents();
    if (ITileRootWorldHandler* roots = DependencyCache::TileWorldRootHandler()) {
        roots->SetRoot(owner, token);
    }
    if (View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        hands->AddTileFromBoneyard(token, owner);
    }
}

void DominoController::CheckBlockedHuman() {
    const Model::Rules& rules = _match.GameRules();
    const bool canDraw = rules.drawFromBoneyard && !_match.Boneyard().empty();
    if (!_gameRunning || CurrentTurn() != Owner::Player1 || canDraw || _match.CanPlay(Owner::Player1) ||
        IsInvoking(kGameEndCall)) {
        return;
    }
    if (rules.stuckPlayerPasses) {
        Pass(Owner::Player1);
        return;
    }
    Engine::Log::Info("Not more pieces");
    EndBlockedGame();
}

void DominoController::Pass(Owner owner) {
    if (!_gameRunning) {
        return;
    }
    if (const Model::Verdict verdict = _match.Pass(owner); !verdict) {
        Engine::Log::Info(std::string("The match refused a pass: ") + Model::Describe(verdict.refusal));
        return;
    }
    Engine::Log::Info(owner == Owner::Player1 ? "Player1 passes" : "Player2 passes");
    if (View::IPlayer2ViewInfo* label = DependencyCache::Player2ViewInfo()) {
        label->Set(owner == Owner::Player1 ? "You cannot play: you pass" : "Computer passes");
    }
    if (_match.GameOver()) {
        // The second pass in a row: nobody can go on.
        ShowCountedHands();
        if (const std::optional<Owner> winner = _match.Winner()) {
            WinMatch(*winner);
            return;
        }
        EndBlockedGame();
        return;
    }
    _match.ClearEvents();
    _turnController.ReportMovementDone(owner);
    CheckBlockedHuman();
}

void DominoController::ShowCountedHands() {
    for (const Model::MatchEvent& event : _match.Events()) {
        if (event.kind == Model::MatchEventKind::HandsCounted) {
            _score.ShowMovePoints(event.who, event.points);
        }
    }
    _match.ClearEvents();
}

void DominoController::EndBlockedGame() {
    if (!_gameRunning || _endShown || IsInvoking(kGameEndCall)) {
        return;
    }
    if (View::IGameEndView* moment = Model::ServiceLocator::Instance().Find<View::IGameEndView>()) {
        moment->ShowBlocked();
    }
    DealAfterGameEnd();
}

void DominoController::DealAfterGameEnd() {
    if (!_gameRunning || _endShown || IsInvoking(kGameEndCall)) {
        return;
    }
    Invoke(kGameEndCall, kGameEndHold, [this] { ResetGame(); });
}

void DominoController::SkipGameEndHold() {
    if (IsInvoking(kGameEndCall)) {
        ResetGame();
    }
}

void DominoController::Domino(Owner owner) {
    CloseBoneyard();
    // The moment is shown before the count: the other hand turns face up and a banner says what it is
    // worth.
    if (View::IGameEndView* moment = Model::ServiceLocator::Instance().Find<View::IGameEndView>()) {
        moment->ShowDomino(owner, _outPoints);
    }
    // Scoring counts the other hand into the winner's points and then deals again itself.
    _score.GetDominoPoints(owner);
    PlaySound(AudioID::DOMINO);
}

void DominoController::InterstitialRequest(std::function<void()> request) {
    Engine::Runtime::Current().Extension<InterstitialHook>().request = std::move(request);
}

void DominoController::RequestInterstitial() {
    const std::function<void()>& request = Engine::Runtime::Current().Extension<InterstitialHook>().request;
    if (request) {
        request();
    }
}

void DominoController::ResetGame() {
    // Only the end-of-match window's answer deals after a match has ended (see AnswerEndOfMatch).
    if (!_gameRunning || _endShown) {
        return;
    }
    CancelInvoke(kGameEndCall);
    RequestInterstitial();
    // A game put away blocked ends without points. One put away for another reason (a match ended,
    // the player asked for a new deal) is refused as a block; the deal below replaces it anyway.
    _match.Block();
    _match.ClearEvents();
    Engine::Log::Info("ResetGame");
    Engine::Log::Info("MANAGER ADS INTER");
    ClearTableViews();
    tilesCollections.Reset();
    StartDominoGame();
}

void DominoController::RemoveTile(Owner owner, DominoTileWorld* tileWorld) {
    // A played tile has left the model's hand already; any other leaves the game.
    _match.TakeOut(owner, _tiles.NumberOf(tileWorld));
    tilesCollections.RemovePlayerTile(owner, tileWorld);
    if (View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        hands->Remove(tileWorld, owner);
    }
}

void DominoController::StopDominoEarly() {
    _gameRunning = false;
    _matchOver = true;
    _endShown = false;
    // Nothing of the abandoned match may come back later: no bonus count, no end popup, no deal.
    StopAllRoutines();
    CancelInvoke(kGameEndCall);
    if (ITimer* timer = DependencyCache::Timer()) {
        timer->StopTimer();
    }
    ClearTableViews();
    tilesCollections.Reset();
    _score.ResetPoints();
}

void DominoController::WinMatch(Owner winner) {
    EndMatch(winner == Owner::Player2 ? "Defeat!" : "Victory!", winner);
}

void DominoController::OnGameTimeEnd() {
    // Out of time is a lost match whatever the scores say.
    EndMatch("Lose Game!", std::nullopt);
}

void DominoController::EndMatch(std::string title, std::optional<Owner> winner) {
    // A match ends once: a countdown running out after a win (or a second one) changes nothing.
    if (_endShown) {
        return;
    }
    _endShown = true;
    CancelInvoke(kGameEndCall);
    // A bonus still counting stops where it is: its points are in the match already, and it must not
    // count on into the next match's score nor deal a game under the end window. The display shows
    // the match's score at once, as the end window does (a tile still on its way shows no points of
    // its own when it lands).
    _score.StopCounting();
    _score.CatchUp();
    if (!winner.has_value()) {
        _match.EndOnTime();
    }
    _matchOver = true;
    // Nobody's turn until the popup starts the next match: a computer still thinking finds it is
    // not its turn any more, and the human's tiles stay put.
    _turnController.SetTurn(kNobody);
    onMatchEnd.Notify({winner, _score.Points(Owner::Player1), _score.Points(Owner::Player2), _gamesInMatch,
                       _movesInMatch, !winner.has_value(), _matchLevel, _cheatsUsed,
                       _match.GameRules().variant});
    _cheatsUsed = false;
    // The match is over: its countdown must not run out under the end popup and turn a win into a
    // loss. The next deal starts a fresh countdown.
    if (ITimer* timer = DependencyCache::Timer()) {
        timer->Pause(true);
    }
    // The text shows the match as it ended, before play that goes on under the popup changes it.
    StartRoutine(ShowEndPopup(std::move(title), GetEndString(!winner.has_value())));
}

Engine::Routine DominoController::ShowEndPopup(std::string title, std::string description) {
    // The last tile lands (the computer's is counted as it starts to slide) and its points fly into
    // the scoreboard; the window opens over the board as it ended.
    const DominoTileWorld* last =
        tilesCollections.MovementsDone().empty() ? nullptr : tilesCollections.MovementsDone().back();
    const std::weak_ptr<int> lastAlive = last != nullptr ? last->AliveToken() : std::weak_ptr<int>{};
    for (double waited = 0.0; !lastAlive.expired() && last->IsSliding() && waited < kLongestSlide;
         waited += Engine::Time::DeltaTime()) {
        co_await Engine::NextFrame{};
    }
    const View::IScoreView* scores = DependencyCache::ScoreView();
    while (scores != nullptr && scores->IsShowingPoints()) {
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSecondsRealtime{kFinalScoreShown};
    View::IPopup* popup = co_await DependencyCache::RequestPopup(K_POPUP_WINLOSE);
    if (popup != nullptr) {
        std::weak_ptr<int> alive = AliveToken();
        popup->SetTitle(title)
            .SetDescription(description)
            // A new match at the level the player chose.
            .AddCloseButton(
                [this, alive] {
                    if (!alive.expired()) {
                        AnswerEndOfMatch();
                    }
                },
                kPlayAgain)
            .Open();
    }
}

void DominoController::AnswerEndOfMatch() {
    _endShown = false;
    // The scoreboard showed the match's end behind the window; the next match starts from 0.
    _score.ResetPoints();
    ResetGame();
}

// In the HUD's words: the two sides as "You" and "Computer", how long the match lasted, for a match
// lost on time why, and the rules and target it was played to.
std::string DominoController::GetEndString(bool timedOut) const {
    const auto played = static_cast<long long>(std::max(0.0, Engine::Time::GameTime() - _matchStartedAt));
    const long long seconds = played % 60;
    const std::string time =
        std::to_string(played / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
    // The rules the match was played by and, where pips in hand decide a game, what each hand holds.
    std::string rules = std::string("<br>") + Model::VariantTitle(_match.GameRules().variant) + " to " +
                        std::to_string(_match.Target());
    if (!_match.GameRules().ScoresMoves()) {
        rules += "<br>Pips in hand: you " + std::to_string(_match.PipsInHand(Owner::Player1)) +
                 ", computer " + std::to_string(_match.PipsInHand(Owner::Player2));
    }
    return std::string(timedOut ? "Time is up<br>" : "") + "You: " + _score.GetScoreString(Owner::Player1) +
           "<br>Computer: " + _score.GetScoreString(Owner::Player2) + "<br>Time played: " + time + rules;
}

}  // namespace VornTemplates::Domino::Controller
