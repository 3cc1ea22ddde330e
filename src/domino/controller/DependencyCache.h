#pragma once

#include "domino/controller/interfaces/IAIController.h"
#include "domino/controller/interfaces/IBoneyardView.h"
#include "domino/controller/interfaces/ICameraController.h"
#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/interfaces/IMovementAssistant.h"
#include "domino/controller/interfaces/IPlayer2ViewInfo.h"
#include "domino/controller/interfaces/IPopupHandler.h"
#include "domino/controller/interfaces/IPreviewTileView.h"
#include "domino/controller/interfaces/IScoreView.h"
#include "domino/controller/interfaces/ISoundController.h"
#include "domino/controller/interfaces/ITileCollection.h"
#include "domino/controller/interfaces/ITileRootWorldHandler.h"
#include "domino/controller/interfaces/ITilesUICollectionsView.h"
#include "domino/controller/interfaces/ITimer.h"
#include "domino/controller/interfaces/ITimerView.h"
#include "domino/controller/interfaces/ITurnControllerView.h"

namespace VornTemplates::Domino::Controller {

// Where controllers and views reach one another. Each accessor asks the registry until it gets an
// answer and then keeps that answer for the rest of the run (the life of the runtime); the services
// themselves belong to their scene objects.
class DependencyCache {
public:
    static View::ITurnControllerView* TurnView();
    static View::IPlayer2ViewInfo* Player2ViewInfo();
    static IAIController* AiController();
    static ITimer* Timer();
    static View::ITimerView* TimerView();
    static View::IMovementAssistant* MovementAssistant();
    static ITileCollection* TilesCollections();
    static View::IBoneyardView* BoneyardView();
    static ITileRootWorldHandler* TileWorldRootHandler();
    static View::ITilesUICollectionsView* TilesUICollectionsView();
    static View::IScoreView* ScoreView();
    static View::IPopupHandler* PopupHandler();
    static ISoundController* SoundController();
    static ICameraController* CameraController();
    static IDominoController* DominoController();
    static View::IPreviewTileView* TilePreview();

    // The popup for `id` from the registered handler, to await in a routine; without a handler, a task
    // that already holds no popup.
    static Engine::Task<View::IPopup*> RequestPopup(int id);

private:
    // The answers of the current run, kept by its runtime.
    struct Answers;
    static Answers& Current();
};

}  // namespace VornTemplates::Domino::Controller
