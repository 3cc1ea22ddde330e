#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domino/controller/GameContent.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/PixelBuffer.h"
#include "support/GameFixture.h"
#include "support/ScreenBox.h"

namespace Engine {
class Node;
class SdlWindow;
}  // namespace Engine
namespace VornTemplates::Domino::Controller {
class DominoController;
class DominoTileWorld;
}  // namespace VornTemplates::Domino::Controller
namespace VornTemplates::Domino::View {
class DominoTileView;
class PopupView;
class TilesCollectionsView;
}  // namespace VornTemplates::Domino::View

// The whole game scene built from the shipped data on a manual clock, played through the pointer
// events a finger makes. With `OpenWindow` it also draws into a real window (under the virtual
// display) that can be resized and photographed.
class GameSceneFixture : public GameFixture {
protected:
    static constexpr double kFrame = 0.05;

    GameSceneFixture();
    ~GameSceneFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Opens a window of the given size and draws the scene into it. False (and the test is skipped)
    // without a display. Call before LoadScene.
    bool OpenWindow(int width, int height);
    void LoadScene();
    // Builds the scene again from scratch, as a new start of the game. The preferences live in a file
    // in a temporary folder from the first load on, so the new start reads what the last one kept.
    void RestartGame();
    // Ends this run of the game and starts a new one on the same machine, before any scene or window:
    // what the game kept in memory is gone, its files stay.
    void NewRun();
    // Resizes the window the way a player drags its border, then lets the layout follow.
    void Resize(int width, int height);
    Engine::PixelBuffer Shoot(const std::string& name);

    // The house ads of the shipped settings (a banner, interstitials), as a player's game has them.
    // Call before LoadScene.
    static void UseHouseAds();

    static Engine::Vector2 ScreenOf(Engine::Vector3 world);
    // A board piece on the screen: half a unit wide and one long, turned the way it lies.
    static ScreenBox BoxOf(const VornTemplates::Domino::Controller::DominoTileWorld* tile);
    static Engine::Vector2 ScreenOf(const Engine::Node* node);
    // A press and release on the spot, then a pause for its animations.
    void Tap(Engine::Vector2 screen, double settle = 1.0);
    void Tap(const Engine::Node* node, double settle = 1.0);
    // Press, a few moves and a release, one frame apart, then a pause.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, double settle = 1.0);
    void Hover(const Engine::Node* node);
    void PointerAway();

    // Taps Play and waits for the deal to settle.
    void StartMatch();
    // Waits (up to `seconds`) for the human's turn to come back.
    bool WaitForHumanTurn(double seconds = 10.0);
    // Drags a hand tile onto the middle of the board; true when it left the hand.
    bool PlayToBoard(VornTemplates::Domino::View::DominoTileView* view, double settle = 1.0);
    // Replaces the deal on the screen and in the match with a set position: these hands (in this order)
    // and this boneyard (drawn from the front), tiles as {up, down}; a tile named nowhere is out of the
    // game. Call on an empty board.
    using PipsList = std::vector<std::pair<int, int>>;
    void SetPosition(const PipsList& player1, const PipsList& player2, const PipsList& boneyard);
    // The first hand tile the rules accept somewhere on the board (any tile on an empty board).
    VornTemplates::Domino::View::DominoTileView* PlayableHandTile();

    // The open popup titled `title`; without a title, the first open one.
    static VornTemplates::Domino::View::PopupView* OpenPopup(const std::string& title = "");
    static const Engine::Node* PopupButton(VornTemplates::Domino::View::PopupView* popup,
                                           const std::string& label);
    static VornTemplates::Domino::Controller::DominoController* Match();
    static VornTemplates::Domino::View::TilesCollectionsView* Hands();

    // A preference file of this test's own: ctest runs the scene tests side by side.
    static std::string PrivatePreferencesFile();

    VornTemplates::Domino::Controller::GameContent content;
    // The scene is built with the developers' cheats panel (as `--cheats` asks).
    bool withCheats = false;
    std::string preferencesFile;
    // The window of the platform back end, while there is one.
    Engine::SdlWindow* window = nullptr;
};
