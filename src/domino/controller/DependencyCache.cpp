#include "domino/controller/DependencyCache.h"

#include "domino/model/ServiceLocator.h"

namespace VornTemplates::Domino::Controller {

namespace {

// A null answer is not kept, so a service that registers later is still found.
template <typename T>
T* Cached(T*& field) {
    if (field == nullptr) {
        field = Model::ServiceLocator::Instance().Get<T>();
    }
    return field;
}

}  // namespace

View::ITurnControllerView* DependencyCache::TurnView() {
    return Cached(_turnView);
}
View::IPlayer2ViewInfo* DependencyCache::Player2ViewInfo() {
    return Cached(_player2ViewInfo);
}
IAIController* DependencyCache::AiController() {
    return Cached(_aiController);
}
ITimer* DependencyCache::Timer() {
    return Cached(_timer);
}
View::ITimerView* DependencyCache::TimerView() {
    return Cached(_timerView);
}
View::IMovementAssistant* DependencyCache::MovementAssistant() {
    return Cached(_movementAssistant);
}
ITileCollection* DependencyCache::TilesCollections() {
    return Cached(_tilesCollections);
}
View::IBoneyardView* DependencyCache::BoneyardView() {
    return Cached(_boneyardView);
}
ITileRootWorldHandler* DependencyCache::TileWorldRootHandler() {
    return Cached(_tileRootWorldHandler);
}
View::ITilesUICollectionsView* DependencyCache::TilesUICollectionsView() {
    return Cached(_tilesUICollectionsView);
}
View::IScoreView* DependencyCache::ScoreView() {
    return Cached(_scoreView);
}
View::IPopupHandler* DependencyCache::PopupHandler() {
    return Cached(_popupHandler);
}
ISoundController* DependencyCache::SoundController() {
    return Cached(_soundController);
}
ICameraController* DependencyCache::CameraController() {
    return Cached(_cameraController);
}
IDominoController* DependencyCache::DominoController() {
    return Cached(_dominoController);
}
View::IPreviewTileView* DependencyCache::TilePreview() {
    return Cached(_tileView);
}

Engine::Task<View::IPopup*> DependencyCache::RequestPopup(int id) {
    if (View::IPopupHandler* handler = PopupHandler()) {
        return handler->RequestPopupAsync(id);
    }
    Engine::Task<View::IPopup*> none;
    none.SetResult(nullptr);
    return none;
}

void DependencyCache::ResetForTests() {
    _turnView = nullptr;
    _player2ViewInfo = nullptr;
    _aiController = nullptr;
    _timer = nullptr;
    _timerView = nullptr;
    _movementAssistant = nullptr;
    _tilesCollections = nullptr;
    _boneyardView = nullptr;
    _tileRootWorldHandler = nullptr;
    _tilesUICollectionsView = nullptr;
    _scoreView = nullptr;
    _popupHandler = nullptr;
    _soundController = nullptr;
    _cameraController = nullptr;
    _dominoController = nullptr;
    _tileView = nullptr;
}

}  // namespace VornTemplates::Domino::Controller
