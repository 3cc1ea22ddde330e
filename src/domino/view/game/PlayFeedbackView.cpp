#include "domino/view/game/PlayFeedbackView.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/OpenEnds.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

namespace {
void Show(Engine::Node* node, bool value) {
    if (node != nullptr && node->ActiveSelf() != value) {
        node->SetActive(value);
    }
}

// A mark lies over the place like the tile will: across for a sideways tile.
constexpr float kMarkDepth = -3.0f;
}  // namespace

void PlayFeedbackView::Awake() {
    Model::ServiceLocator::Instance().Set<IPlayFeedbackView>(this);
}

void PlayFeedbackView::Update() {
    if (_messageLeft > 0.0f) {
        _messageLeft -= Engine::Time::UnscaledDeltaTime();
        if (_messageLeft <= 0.0f) {
            Show(_messageRoot, false);
        }
    }
    if (_endsText != nullptr) {
        _endsText->SetText(EndsText());
    }
}

std::string PlayFeedbackView::EndsText() const {
    Controller::ITileCollection* collections = Controller::DependencyCache::TilesCollections();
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
    if (dragging) {
        ShowChoices({});
    }
}

void PlayFeedbackView::ShowMessage(const std::string& text) {
    if (_messageText != nullptr) {
        _messageText->SetText(text);
    }
    Show(_messageRoot, true);
    _messageLeft = kMessageSeconds;
}

void PlayFeedbackView::ShowChoices(const std::vector<Controller::TileMovementValidation>& joins) {
    for (std::size_t i = 0; i < _choiceMarks.size(); ++i) {
        Engine::Node* mark = _choiceMarks[i];
        if (i >= joins.size()) {
            Show(mark, false);
            continue;
        }
        const Controller::TileMovementValidation& join = joins[i];
        const bool sideways =
            join.Direction == Model::TileFacing::Right || join.Direction == Model::TileFacing::Left;
        mark->LocalPosition({join.Position.x, join.Position.y, kMarkDepth});
        mark->LocalEulerAngles({0.0f, 0.0f, sideways ? 90.0f : 0.0f});
        Show(mark, true);
    }
}

void PlayFeedbackView::SetPendingJoin(const Controller::TileMovementValidation* join) {
    _hasPendingJoin = join != nullptr && join->IsValidated;
    if (_hasPendingJoin) {
        _pendingJoin = *join;
    }
}

}  // namespace VornTemplates::Domino::View
