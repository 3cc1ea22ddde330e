/*
 * Hands out the game's services by interface pointer, looking each one up in the registry the
 * first time it is found and reusing the pointer after that. An accessor first goes through
 * Current(), which picks the running runtime's set of answers and empties it if the registry's
 * generation has moved, and then through Cached(), which fills its slot if that is still null. The
 * order matters: a slot read before the generation check could hold a pointer to a service already
 * removed. A result can be null, so callers test it before use.
 */
#include "domino/controller/DependencyCache.h"

#include "domino/model/ServiceLocator.h"
#include "engine/core/Runtime.h"

namespace VornTemplates::Domino::Controller {

namespace {

// A null answer is not kept, so a service that registers later is still found.
template <typename T>
T* Cached(T*& field) {
    // The slot comes in by reference, so the assignment below lands in the runtime's stored
    // answers. T is deduced from the slot's declared type, which is what decides the interface
    // asked for; the field's name plays no part.
    if (field == nullptr) {
        field = Model::ServiceLocator::Instance().Get<T>();
    }
    return field;
}

}  // namespace

// One run's answers: a new runtime (a test, a restart of the game) asks the registry again.
struct DependencyCache::Answers final : Engine::RuntimeExtension {
    explicit Answers(Engine::Runtime& /*runtime*/) {}

    // Grouped in one struct so that a single assignment can put every slot back to null. A pointer
    // kept outside it would survive that reset.
    struct Found {
        View::ITurnControllerView* turnView = nullptr;
        View::IPlayer2ViewInfo* player2ViewInfo = nullptr;
        IAIController* aiController = nullptr;
        ITimer* timer = nullptr;
        View::ITimerView* timerView = nullptr;
        View::IMovementAssistant* movementAssistant = nullptr;
        ITileCollection* tilesCollections = nullptr;
        View::IBoneyardView* boneyardView = nullptr;
        ITileRootWorldHandler* tileRootWorldHandler = nullptr;
        View::ITilesUICollectionsView* tilesUICollectionsView = nullptr;
        View::IScoreView* scoreView = nullptr;
        View::IPopupHandler* popupHandler = nullptr;
        ISoundController* soundController = nullptr;
        ICameraController* cameraController = nullptr;
        IDominoController* dominoController = nullptr;
        View::IPreviewTileView* tileView = nullptr;
    };
    Found found;
    // The registry's removals when these answers were kept: a removal forgets them all.
    std::uint64_t generation = 0;
};

DependencyCache::Answers& DependencyCache::Current() {
    Answers& answers = Engine::Runtime::Current().Extension<Answers>();
    const std::uint64_t generation = Model::ServiceLocator::Instance().Generation();
    // Say answers were kept at generation 3 and the registry now reports 4: all slots are cleared,
    // 4 is recorded, and each service is looked up again when next asked for. With equal numbers
    // the kept pointers stand.
    if (answers.generation != generation) {
        answers.found = {};
        answers.generation = generation;
    }
    return answers;
}

View::ITurnControllerView* DependencyCache::TurnView() {
    return Cached(Current().found.turnView);
}
View::IPlayer2ViewInfo* DependencyCache::Player2ViewInfo() {
    return Cached(Current().found.player2ViewInfo);
}
IAIController* DependencyCache::AiController() {
    return Cached(Current().found.aiController);
}
ITimer* DependencyCache::Timer() {
    return Cached(Current().found.timer);
}
View::ITimerView* DependencyCache::TimerView() {
    return Cached(Current().found.timerView);
}
View::IMovementAssistant* DependencyCache::MovementAssistant() {
    return Cached(Current().found.movementAssistant);
}
ITileCollection* DependencyCache::TilesCollections() {
    return Cached(Current().found.tilesCollections);
}
View::IBoneyardView* DependencyCache::BoneyardView() {
    return Cached(Current().found.boneyardView);
}
ITileRootWorldHandler* DependencyCache::TileWorldRootHandler() {
    return Cached(Current().found.tileRootWorldHandler);
}
View::ITilesUICollectionsView* DependencyCache::TilesUICollectionsView() {
    return Cached(Current().found.tilesUICollectionsView);
}
View::IScoreView* DependencyCache::ScoreView() {
    return Cached(Current().found.scoreView);
}
View::IPopupHandler* DependencyCache::PopupHandler() {
    return Cached(Current().found.popupHandler);
}
ISoundController* DependencyCache::SoundController() {
    return Cached(Current().found.soundController);
}
ICameraController* DependencyCache::CameraController() {
    return Cached(Current().found.cameraController);
}
IDominoController* DependencyCache::DominoController() {
    return Cached(Current().found.dominoController);
}
View::IPreviewTileView* DependencyCache::TilePreview() {
    return Cached(Current().found.tileView);
}

Engine::Task<View::IPopup*> DependencyCache::RequestPopup(int id) {
    if (View::IPopupHandler* handler = PopupHandler()) {
        return handler->RequestPopupAsync(id);
    }
    // The task is completed before it is returned, so a routine awaiting it goes on with a null
    // popup instead of waiting for a result nobody would set.
    Engine::Task<View::IPopup*> none;
    none.SetResult(nullptr);
    return none;
}

}  // namespace VornTemplates::Domino::Controller
