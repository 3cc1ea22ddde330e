#include "domino/view/game/PlayFeedbackView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/OpenEnds.h"
#include "domino/controller/TweenExtensions.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/ServiceLocator.h"
#include "domino/model/match/Match.h"
#include "domino/view/game/DominoTileUIDragging.h"
#include "domino/view/game/DominoTileView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

namespace {
// Does nothing for a missing node or one already in the wanted state, so callers can repeat it
// freely.
void Show(Engine::Node* node, bool value) {
    if (node != nullptr && node->ActiveSelf() != value) {
        node->SetActive(value);
    }
}

// A mark lies over the place like the tile will: across for a sideways tile.
constexpr float kMarkDepth = -3.0f;
// A laid tile's half-extents in board units, and the slack a fingertip gets around a mark.
constexpr float kHalfWidth = 0.25f;
constexpr float kHalfLength = 0.5f;
constexpr float kFingerSlack = 0.1f;

bool Sideways(const Controller::TileMovementValidation& join) {
    return join.Direction == Model::TileFacing::Right || join.Direction == Model::TileFacing::Left;
}

int PipsOf(const Controller::DominoTileWorld* tile) {
    return tile != nullptr ? tile->Model.UpValue + tile->Model.DownValue : 0;
}

// Where moves score nothing the hand is what counts: the player sees the pips they still hold and what
// the tile under the finger would leave.
std::string PipsText(const Model::Match& match, const Controller::TileMovementValidation* join) {
    const int pips = match.PipsInHand(Model::Owner::Player1);
    std::string text = "Pips in hand " + std::to_string(pips);
    if (join != nullptr) {
        text += " > " + std::to_string(pips - PipsOf(join->TileInteraction));
    }
    return text;
}
}  // namespace

void PlayFeedbackView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IPlayFeedbackView>(this);
}

void PlayFeedbackView::Update() {
    if (_messageLeft > 0.0f) {
        _messageLeft -= Engine::Time::UnscaledDeltaTime();
        if (_messageLeft <= 0.0f) {
            Show(_messageRoot, false);
        }
    }
    // The message takes the open-end line's place while it shows; the line stays, empty, so that the
    // board's band and its frame do not move for it.
    if (_endsText != nullptr) {
        _endsText->SetText(_messageLeft > 0.0f ? std::string() : EndsText());
    }
    // Marks left from a turn that is over (time ran out, the match ended) would lay nothing.
    if (!_choices.empty() && !ChoicesStillOpen()) {
        ShowChoices({});
    }
    // The outline follows the tile as it rises.
    if (_liftedOutline != nullptr) {
        Engine::FocusFrame::Cover(
            _liftedOutline, _lifted != nullptr ? _lifted->GetComponent<Engine::RectTransform>() : nullptr,
            _outlineMargin);
    }
}

// The message's count only runs down until it hides the message; the ends and the marks follow the
// board, which an idle frame leaves as it was. A lifted tile's outline follows its rise.
bool PlayFeedbackView::CanSkipFrame() const {
    return _lifted == nullptr &&
           (_messageLeft <= 0.0f || _messageLeft - Engine::Time::UnscaledDeltaTime() > 0.0f);
}

// Takes the same time off as Update would, so skipped frames do not make the message stay longer.
// It never has to hide anything, because CanSkipFrame refuses the frame in which the count runs
// out.
void PlayFeedbackView::SkipFrame() {
    if (_messageLeft > 0.0f) {
        _messageLeft -= Engine::Time::UnscaledDeltaTime();
    }
}

// Needs at least one choice, since it reads the first; callers check that beforehand. The first
// place's tile stands for the whole list, and once it has left the player's hand the marks are out
// of date.
bool PlayFeedbackView::ChoicesStillOpen() const {
    Controller::IDominoController* match = Controller::DependencyCache::DominoController();
    ITilesUICollectionsView* hands = Controller::DependencyCache::TilesUICollectionsView();
    return match != nullptr && match->CurrentTurn() == Model::Owner::Player1 && hands != nullptr &&
           hands->GetPlayerUITile(_choices.front().TileInteraction) != nullptr;
}

std::string PlayFeedbackView::EndsText() const {
    Controller::ITileCollection* collections = Controller::DependencyCache::TilesCollections();
    const Controller::IDominoController* match = Controller::DependencyCache::DominoController();
    const Model::Match* model = match != nullptr ? match->CurrentMatch() : nullptr;
    if (model != nullptr && !model->GameRules().ScoresMoves()) {
        return PipsText(*model, _hasPendingJoin ? &_pendingJoin : nullptr);
    }
    if (collections == nullptr || collections->MovementsDone().empty()) {
        return _hasPendingJoin ? "Opening move" : "";
    }
    std::string text = "Open ends " + std::to_string(Controller::OpenEnds::Total(*collections));
    if (_hasPendingJoin) {
        const int after = Controller::OpenEnds::TotalAfter(*collections, _pendingJoin);
        const int points = Controller::OpenEnds::Points(after);
        text += " > " + std::to_string(after) + (points > 0 ? "  +" + std::to_string(points) : "  no points");
    }
    return text;
}

void PlayFeedbackView::SetDragging(bool dragging) {
    Show(_band, dragging);
    // Lifting a tile replaces the tap choices; the end of a drag leaves the marks as they are.
    if (dragging) {
        ShowChoices({});
    }
}

void PlayFeedbackView::ShowMessage(const std::string& text) {
    if (_messageText != nullptr) {
        _messageText->SetText(text);
    }
    Show(_messageRoot, true);
    if (_endsText != nullptr) {
        _endsText->SetText(std::string());
    }
    _messageLeft = kMessageSeconds;
}

void PlayFeedbackView::ShowChoices(const std::vector<Controller::TileMovementValidation>& joins) {
    _choices.assign(joins.begin(),
                    joins.begin() + static_cast<std::ptrdiff_t>(std::min(joins.size(), _choiceMarks.size())));
    Show(_choiceCatcher, !_choices.empty());
    for (std::size_t i = 0; i < _choiceMarks.size(); ++i) {
        Engine::Node* mark = _choiceMarks[i];
        if (i >= joins.size()) {
            Show(mark, false);
            continue;
        }
        const Controller::TileMovementValidation& join = joins[i];
        Engine::Vector3 at = join.Position;
        bool sideways = Sideways(join);
        // Where the tile will really lie: past the table's edge the line turns it.
        if (const std::optional<Model::LaidTile> laid = WouldLay(join)) {
            at = {laid->x, laid->y, at.z};
            sideways = laid->facing == Model::TileFacing::Right || laid->facing == Model::TileFacing::Left;
        }
        mark->LocalPosition({at.x, at.y, kMarkDepth});
        mark->LocalEulerAngles({0.0f, 0.0f, sideways ? 90.0f : 0.0f});
        Show(mark, true);
    }
    Lift(_choices.empty() ? nullptr : _choices.front().TileInteraction);
    KeepChoicesInView();
}

std::optional<Model::LaidTile> PlayFeedbackView::WouldLay(const Controller::TileMovementValidation& join) {
    const Controller::IDominoController* controller = Controller::DependencyCache::DominoController();
    const Model::Match* match = controller != nullptr ? controller->CurrentMatch() : nullptr;
    if (match == nullptr || join.TileInteraction == nullptr || join.TileOnBoard == nullptr) {
        return std::nullopt;
    }
    const std::int32_t at = match->BoardPositionOf(controller->NumberOf(join.TileOnBoard));
    if (at < 0) {
        return std::nullopt;
    }
    return match->WouldLay(controller->NumberOf(join.TileInteraction), at);
}

void PlayFeedbackView::Lift(Controller::DominoTileWorld* tile) {
    ITilesUICollectionsView* hands = Controller::DependencyCache::TilesUICollectionsView();
    Engine::Node* node = tile != nullptr && hands != nullptr ? hands->GetPlayerUITile(tile) : nullptr;
    // Only a tile resting in its row rises: one already under the finger is the finger's.
    if (node != nullptr && node->Parent() != hands->RootPlayer()) {
        node = nullptr;
    }
    if (node == _lifted) {
        return;
    }
    PutBackLifted();
    if (node == nullptr) {
        return;
    }
    _lifted = node;
    _liftedRest = node->LocalPosition();
    _liftTween = Controller::TweenExtensions::DOLocalMove(
        node, _liftedRest + Engine::Vector3{0.0f, kLift, 0.0f}, kLiftSeconds, Engine::Ease::QuadOut);
}

void PlayFeedbackView::PutBackLifted() {
    if (_lifted == nullptr) {
        return;
    }
    _liftTween.Cancel();
    ITilesUICollectionsView* hands = Controller::DependencyCache::TilesUICollectionsView();
    // A tile the row or a drag has taken elsewhere since is left where it is.
    if (hands != nullptr && _lifted->Parent() == hands->RootPlayer()) {
        _lifted->LocalPosition(_liftedRest);
    }
    _lifted = nullptr;
    if (_liftedOutline != nullptr) {
        Engine::FocusFrame::Cover(_liftedOutline, nullptr, _outlineMargin);
    }
}

void PlayFeedbackView::KeepChoicesInView() const {
    Controller::ICameraController* camera = Controller::DependencyCache::CameraController();
    if (camera == nullptr) {
        return;
    }
    std::vector<Engine::Vector3> places;
    places.reserve(_choices.size());
    for (std::size_t i = 0; i < _choices.size(); ++i) {
        places.push_back(_choiceMarks[i]->LocalPosition());
    }
    camera->KeepInView(places);
}

const Controller::TileMovementValidation* PlayFeedbackView::ChoiceAt(Engine::Vector2 screen) const {
    const Engine::CameraView view = Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView();
    const Engine::Vector3 finger = view.ScreenToWorld({screen.x, screen.y, 0.0f});
    const Controller::TileMovementValidation* found = nullptr;
    float nearest = 0.0f;
    for (std::size_t i = 0; i < _choices.size(); ++i) {
        const Engine::Vector3 at = _choiceMarks[i]->Position();
        const float dx = std::abs(finger.x - at.x);
        const float dy = std::abs(finger.y - at.y);
        const bool sideways = std::abs(_choiceMarks[i]->LocalEulerAngles().z) > 45.0f;
        const float halfX = (sideways ? kHalfLength : kHalfWidth) + kFingerSlack;
        const float halfY = (sideways ? kHalfWidth : kHalfLength) + kFingerSlack;
        const float distance = dx * dx + dy * dy;
        if (dx <= halfX && dy <= halfY && (found == nullptr || distance < nearest)) {
            found = &_choices[i];
            nearest = distance;
        }
    }
    return found;
}

void PlayFeedbackView::OnPointerClick(const Engine::PointerEventData& eventData) {
    const Controller::TileMovementValidation* picked = ChoiceAt(eventData.position);
    // The order matters: a picked place proves the list is not empty, which ChoicesStillOpen
    // relies on.
    if (picked == nullptr || !ChoicesStillOpen()) {
        ShowChoices({});
        return;
    }
    // Copied: clearing the marks empties the list it points into.
    const Controller::TileMovementValidation place = *picked;
    ShowChoices({});
    // Not tested for null here, because ChoicesStillOpen has just found the tile through the same
    // view.
    ITilesUICollectionsView* hands = Controller::DependencyCache::TilesUICollectionsView();
    Engine::Node* node = hands->GetPlayerUITile(place.TileInteraction);
    auto* tile = node != nullptr ? node->GetComponent<DominoTileView>() : nullptr;
    if (tile != nullptr && tile->Drag() != nullptr) {
        tile->Drag()->PlayAt(place);
    }
}

void PlayFeedbackView::SetPendingJoin(const Controller::TileMovementValidation* join) {
    // A null or rejected join ends the preview. A valid one is copied, so the caller's object need
    // not outlive the call.
    _hasPendingJoin = join != nullptr && join->IsValidated;
    if (_hasPendingJoin) {
        _pendingJoin = *join;
    }
}

}  // namespace VornTemplates::Domino::View
