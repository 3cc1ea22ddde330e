/*
 * Drives the complete domino scene from a test: pointer events go in at screen positions, frames
 * of the manual clock are stepped, and the outcome is read back from the match, the hand view or a
 * screenshot. SetUp reads the game content, an optional OpenWindow follows, and LoadScene
 * registers what the scene needs and builds it for the gestures and lookups. World positions
 * become pointer positions through the main view, so taps and drags land where a piece is drawn.
 * NewRun swaps the runtime, while the content, clock, machine and preference path stay.
 */
#include "support/GameSceneFixture.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <SDL.h>

#include "domino/controller/ContentLoader.h"
#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/Debug.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SdlPlatformBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "integration/AppSettings.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "scenes/ServiceObjects.h"
#include "support/TestTempPath.h"

namespace {
namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Owner;

constexpr int kDragSteps = 4;
// Beyond any display: the window system keeps a warped pointer at its last pixel.
constexpr int kFarCorner = 1 << 15;
}  // namespace

GameSceneFixture::GameSceneFixture() = default;
GameSceneFixture::~GameSceneFixture() = default;

void GameSceneFixture::SetUp() {
    GameFixture::SetUp();
    auto loaded = Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    content = loaded.Value();
}

void GameSceneFixture::TearDown() {
    // The window closes with the runtime's platform back end.
    window = nullptr;
    GameFixture::TearDown();
}

bool GameSceneFixture::OpenWindow(int width, int height) {
    if (std::getenv("DISPLAY") == nullptr) {
        return false;
    }
    std::string error;
    Engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    auto desktop = Engine::SdlPlatformBackend::Open(*runtime, options, error);
    EXPECT_NE(desktop, nullptr) << error;
    if (desktop == nullptr) {
        return false;
    }
    // The raw pointer is taken before the back end is moved into the runtime, because `desktop` is
    // null afterwards; the platform owns the window from then on.
    window = &desktop->Window();
    runtime->Extension<Engine::Platform>().Use(std::move(desktop));
    // The tests move the pointer themselves. The display's real pointer goes to its far corner, where
    // no test window reaches: ctest runs many windows side by side on one display, and a real pointer
    // inside them would hover, leave and take the focus from test to test as windows come and go.
    SDL_WarpMouseGlobal(kFarCorner, kFarCorner);
    return true;
}

void GameSceneFixture::LoadScene() {
    if (!preferencesFile.empty()) {
        Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(preferencesFile));
    }
    // Pictures at the window's size when there is one; the smallest otherwise (same world size).
    Scenes::GameResources::Register(window != nullptr ? Engine::Screen::Height() : 1);
    Scenes::GameScene::Register(content, {.cheats = withCheats});
    runtime->Scenes().Load(Scenes::GameScene::kName);
    // The frame length is passed explicitly in this file: the default argument in EngineFixture is
    // bound to that class's own kFrame of 1/60 s, not to the 0.05 s declared for this fixture.
    StepFrame(kFrame);
}

void GameSceneFixture::RestartGame() {
    ASSERT_EQ(window, nullptr) << "a restart draws headless";
    if (preferencesFile.empty()) {
        ADD_FAILURE() << "set preferencesFile before the first load so the restart can read it";
    }
    NewRun();
    LoadScene();
}

void GameSceneFixture::NewRun() {
    ASSERT_EQ(window, nullptr) << "the window would close with the old run";
    // The old runtime is destroyed before the new one is constructed; assigning directly would
    // have both alive at once on the same clock and machine.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(clock, machine);
    // The game's facade texts of the new launch are captured from its start, as the first one's were.
    VornTemplates::Domino::Model::Debug::StartCapture();
}

void GameSceneFixture::Resize(int width, int height) {
    if (window != nullptr) {
        window->Resize(width, height);
        // The window system answers a resize in its own real time, so up to 50 rounds sleep 10 ms,
        // step a frame and read the size again. If the size never arrives, the loop ends without a
        // failure.
        for (int i = 0; i < 50 && (Engine::Screen::Width() != width || Engine::Screen::Height() != height);
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            StepFrame(kFrame);
            window->UpdateScreenSize();
        }
    } else {
        Engine::Screen::SetSize(width, height);
    }
    StepSeconds(1.0, kFrame);
}

Engine::PixelBuffer GameSceneFixture::Shoot(const std::string& name) {
    Engine::PixelBuffer shot;
    if (window == nullptr) {
        ADD_FAILURE() << "no window to photograph";
        return shot;
    }
    // Invalidate precedes the step so that it applies to the very frame that is saved below.
    runtime->Extension<Engine::RenderSystem>().Invalidate();
    StepFrame(kFrame);
    const std::string path = TestTempPath(name + ".png");
    std::string error;
    EXPECT_TRUE(window->SaveScreenshot(path, error)) << error;
    EXPECT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
    return shot;
}

void GameSceneFixture::UseHouseAds() {
    AppSettings settings;
    settings.maxBANNER_ID = "house-banner";
    settings.maxINTER_ID = "house-inter";
    settings.maxRW_ID = "house-rewarded";
    Scenes::ServiceObjects::CreateSettings(settings);
}

ScreenBox GameSceneFixture::BoxOf(const Controller::DominoTileWorld* tile) {
    const VornTemplates::Domino::Model::TileFacing facing = tile->RotationHandler.Rotation;
    const bool sideways = facing == VornTemplates::Domino::Model::TileFacing::Left ||
                          facing == VornTemplates::Domino::Model::TileFacing::Right;
    // Half extents in world units: a piece lying Left or Right at (2, 1) spans (1.5, 0.75) to
    // (2.5, 1.25), an upright one (1.75, 0.5) to (2.25, 1.5).
    const Engine::Vector3 half =
        sideways ? Engine::Vector3{0.5f, 0.25f, 0.0f} : Engine::Vector3{0.25f, 0.5f, 0.0f};
    const Engine::Vector3 at = tile->GetNode()->Position();
    return BoxAround({ScreenOf(at - half), ScreenOf(at + half)});
}

Engine::Vector2 GameSceneFixture::ScreenOf(Engine::Vector3 world) {
    const Engine::Vector3 at =
        Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView().WorldToScreen(world);
    return {at.x, at.y};
}

Engine::Vector2 GameSceneFixture::ScreenOf(const Engine::Node* node) {
    return ScreenOf(node->Position());
}

void GameSceneFixture::Tap(Engine::Vector2 screen, double settle) {
    Engine::EventSystem::Current().PointerDown(screen);
    StepFrame(kFrame);
    Engine::EventSystem::Current().PointerUp(screen);
    StepSeconds(settle, kFrame);
}

void GameSceneFixture::Tap(const Engine::Node* node, double settle) {
    // PopupButton returns null when nothing matches, and that fails the test here before the
    // position is read. The assertion leaves only Tap, so the calling test goes on.
    ASSERT_NE(node, nullptr);
    Tap(ScreenOf(node), settle);
}

void GameSceneFixture::Drag(Engine::Vector2 from, Engine::Vector2 to, double settle) {
    Engine::EventSystem& events = Engine::EventSystem::Current();
    events.PointerDown(from);
    StepFrame(kFrame);
    for (int i = 1; i <= kDragSteps; ++i) {
        // Counting from 1 skips the pressed point: from x = 100 to x = 300 the moves go to 150,
        // 200, 250 and 300. The cast keeps integer division from cutting the fraction to 0.
        events.PointerMove(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / kDragSteps));
        StepFrame(kFrame);
    }
    events.PointerUp(to);
    StepSeconds(settle, kFrame);
}

void GameSceneFixture::Hover(const Engine::Node* node) {
    Engine::EventSystem::Current().PointerMove(ScreenOf(node));
    StepSeconds(0.5, kFrame);
}

void GameSceneFixture::PointerAway() {
    Engine::EventSystem::Current().PointerLeave();
    StepSeconds(0.5, kFrame);
}

void GameSceneFixture::StartMatch() {
    Tap(Engine::Node::Find("Play"), 2.0);
}

// `seconds` is game time: the default 10 at 0.05 s a frame is about 200 frames. Once the turn
// shows Player1, another second runs and the turn is read again, as it can pass on meanwhile; that
// reading is final, even with waiting time left.
bool GameSceneFixture::WaitForHumanTurn(double seconds) {
    for (double waited = 0.0; waited < seconds; waited += kFrame) {
        if (Match()->CurrentTurn() == Owner::Player1) {
            StepSeconds(1.0, kFrame);
            return Match()->CurrentTurn() == Owner::Player1;
        }
        StepFrame(kFrame);
    }
    return false;
}

bool GameSceneFixture::PlayToBoard(View::DominoTileView* view, double settle) {
    if (view == nullptr || view->TileWorld == nullptr) {
        return false;
    }
    Controller::DominoTileWorld* tile = view->TileWorld;
    // A little above the middle, as screen y grows upwards: an 800 by 600 screen gives (400, 330).
    const Engine::Vector2 board{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                static_cast<float>(Engine::Screen::Height()) * 0.55f};
    Drag(ScreenOf(view->GetNode()), board, settle);
    // Success is judged from the match's own deck, not from the view: a refused drop leaves the
    // piece in the list and gives false.
    const auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
    return std::find(hand.begin(), hand.end(), tile) == hand.end();
}

// Works on a pool: the boneyard and both hands go in, each named piece is taken out once, and the
// remainder leaves the game. A piece already laid on the board is not in the pool, hence the need
// for an empty board.
void GameSceneFixture::SetPosition(const PipsList& player1, const PipsList& player2,
                                   const PipsList& boneyard) {
    Controller::DominoController* match = Match();
    Controller::TileCollections& lists = match->tilesCollections;
    // Every piece of the set is in a hand or the boneyard once a game is dealt.
    std::vector<Controller::DominoTileWorld*> pieces = lists.Boneyard();
    for (const Owner owner : {Owner::Player1, Owner::Player2}) {
        const auto& hand = lists.GetPlayerDeck(owner);
        pieces.insert(pieces.end(), hand.begin(), hand.end());
    }
    // Picks in the order asked, matching either way round: {6, 2} also finds a piece stored as
    // 2|6. Erasing the found piece means that naming it twice, in one list or across lists,
    // records a failure and skips the second.
    const auto take = [&pieces](const PipsList& wanted) {
        std::vector<Controller::DominoTileWorld*> tiles;
        for (const auto& [up, down] : wanted) {
            const auto it =
                std::find_if(pieces.begin(), pieces.end(), [up, down](const Controller::DominoTileWorld* t) {
                    return (t->Model.UpValue == up && t->Model.DownValue == down) ||
                           (t->Model.UpValue == down && t->Model.DownValue == up);
                });
            EXPECT_NE(it, pieces.end()) << "no tile " << up << "|" << down << " left for the position";
            if (it != pieces.end()) {
                tiles.push_back(*it);
                pieces.erase(it);
            }
        }
        return tiles;
    };
    const std::vector<Controller::DominoTileWorld*> hand1 = take(player1);
    const std::vector<Controller::DominoTileWorld*> hand2 = take(player2);
    std::vector<Controller::DominoTileWorld*> pile = take(boneyard);
    for (Controller::DominoTileWorld* unused : pieces) {
        lists.ResetTiles(unused);
    }
    // The hand view shows the new hands only, as after a fresh deal.
    Hands()->ResetTiles();
    // GetPlayerDeck returns a reference, so these assignments replace the match's own hands.
    // SetPlayerTiles is told only the owner, so the decks have to be filled first.
    lists.GetPlayerDeck(Owner::Player1) = hand1;
    lists.GetPlayerDeck(Owner::Player2) = hand2;
    lists.SetPlayerTiles(Owner::Player1);
    lists.SetPlayerTiles(Owner::Player2);
    lists.SetBoneyardTiles(pile);
    match->DealHands(hand1, hand2, pile);
    StepSeconds(1.0, kFrame);
}

// An empty board accepts the first tile in view order; otherwise each tile is tried against the
// laid pieces until the validator accepts a pair. Null means that no tile fits or that the hand
// has no views.
View::DominoTileView* GameSceneFixture::PlayableHandTile() {
    Controller::DominoController* match = Match();
    for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
        if (match->tilesCollections.MovementsDone().empty()) {
            return view;
        }
        for (Controller::DominoTileWorld* boardTile : match->tilesCollections.MovementsDone()) {
            if (Controller::MovementValidatorController::GetValidatedPosition(view->TileWorld, boardTile)
                    .IsValidated) {
                return view;
            }
        }
    }
    return nullptr;
}

// Goes through the root nodes in order and returns the first match: the node must be active, the
// popup opened and a given title exactly equal. Null when there is none.
View::PopupView* GameSceneFixture::OpenPopup(const std::string& title) {
    for (const auto& root : Engine::Runtime::Current().Roots()) {
        auto* popup = root->GetComponent<View::PopupView>();
        if (popup != nullptr && root->ActiveInHierarchy() && popup->IsOpened() &&
            (title.empty() || popup->_textTitle->GetText() == title)) {
            return popup;
        }
    }
    return nullptr;
}

// A null popup gives null, so an OpenPopup result can be passed straight in and this result on to
// Tap, which fails the test on null. Slots on inactive nodes are passed over even when their label
// matches.
const Engine::Node* GameSceneFixture::PopupButton(View::PopupView* popup, const std::string& label) {
    if (popup == nullptr) {
        return nullptr;
    }
    for (View::AnimatedButtonView* slot : popup->_buttons) {
        if (slot->GetNode()->ActiveInHierarchy() && slot->_text->GetText() == label) {
            return slot->GetNode();
        }
    }
    return nullptr;
}

// Asked afresh on each call, so the fixture keeps no pointer from an earlier runtime across
// NewRun. The cast gives null when the cached object is absent or of another type, so the scene
// has to be loaded first.
Controller::DominoController* GameSceneFixture::Match() {
    return dynamic_cast<Controller::DominoController*>(Controller::DependencyCache::DominoController());
}

View::TilesCollectionsView* GameSceneFixture::Hands() {
    return dynamic_cast<View::TilesCollectionsView*>(Controller::DependencyCache::TilesUICollectionsView());
}

std::string GameSceneFixture::PrivatePreferencesFile() {
    return TestTempPath("preferences.json");
}
