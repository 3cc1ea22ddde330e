/*
 * Builds the scene that the hand and hint tests play in, then offers helpers to deal tiles and
 * drive the pointer. SetUp creates the nodes first, hands them to the hand view, and registers the
 * recording doubles before the first frame runs. After that a test deals through DealToHuman,
 * finds a tile's view with ViewOf, turns that node into a pixel position with ScreenOf, and feeds
 * the position to Press, MoveTo and Release.
 */
#include "domino/view/HandFixture.h"

#include "domino/model/ServiceLocator.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/PreviewTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "support/doubles/RecordingDominoController.h"

namespace {
namespace Model = VornTemplates::Domino::Model;
namespace View = VornTemplates::Domino::View;
namespace Controller = VornTemplates::Domino::Controller;

Engine::Node* MakeRow(const char* name, Engine::Node* parent, Engine::Vector2 position,
                      Engine::Vector2 size) {
    Engine::Node* node = Engine::Node::Create(name, parent);
    auto* rect = node->AddComponent<Engine::RectTransform>();
    rect->SetSize(size);
    rect->AnchoredPosition(position);
    return node;
}
}  // namespace

void HandFixture::SetUp() {
    BoardFixture::SetUp();
    Engine::Screen::SetSize(1080, 1920);
    Engine::Node* cameraNode = Engine::Node::Create("Main Camera");
    cameraNode->LocalPosition({0.0f, 0.0f, -10.0f});
    cameraNode->AddComponent<Engine::Camera>();

    canvas = Engine::Node::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::Node* handsNode = MakeRow("Hands", canvas, {0.0f, 0.0f}, {100.0f, 100.0f});
    // The two hand rows mirror each other about the middle: 860 plus half the tile height of 200
    // is 960, half of the 1920 screen height.
    handRow = MakeRow("RootPlayer", canvas, {0.0f, -860.0f}, {1000.0f, kTileHeight});
    aiRow = MakeRow("RootAI", canvas, {0.0f, 860.0f}, {1000.0f, kTileHeight});
    boneyardPanel = MakeRow("RootBoneyard", canvas, {0.0f, 200.0f}, {600.0f, 500.0f});
    grid = boneyardPanel->AddComponent<Engine::GridLayoutGroup>();
    grid->CellSize({kTileWidth, kTileHeight});
    dragLayer = MakeRow("RootDragTile", canvas, {0.0f, 0.0f}, {100.0f, 100.0f});

    // Each pooled view gets its Image and Shadow before the DominoTileView, and its node starts
    // under the hands node, not in a row.
    for (int i = 0; i < kPoolSize; ++i) {
        Engine::Node* node = MakeRow("DominoTileUI", handsNode, {}, {kTileWidth, kTileHeight});
        node->AddComponent<Engine::Image>();
        node->AddComponent<Engine::Shadow>();
        pool.push_back(node->AddComponent<DominoTileView>());
    }
    hands = handsNode->AddComponent<View::TilesCollectionsView>();
    hands->RootPlayer(handRow);
    hands->RootAI = aiRow;
    hands->RootBoneyard = boneyardPanel;
    hands->rootDragTile = dragLayer;
    hands->gridBoneyard = grid;
    hands->TilesUI(pool);

    Engine::Node* highlight = Engine::Node::Create("Preview", board);
    preview = highlight->AddComponent<View::PreviewTileView>();

    match = Engine::Node::Create("Match")->AddComponent<RecordingDominoController>();
    match->board = &matchBoard;
    // The services are registered before the StepFrame that ends SetUp, so components that look
    // them up in their first frame find the doubles. A test that wants a real service must replace
    // the entry after this SetUp.
    auto& registry = Model::ServiceLocator::Instance();
    registry.Set<Controller::IDominoController>(match);
    registry.Set<Controller::ISoundController>(&sound);
    registry.Set<View::IBoneyardView>(&boneyardView);
    registry.Set<View::IMovementAssistant>(&assistant);
    collections.SetupServiceProvider();
    StepFrame();
}

BoardFixture::Tiles HandFixture::DealToHuman(const std::vector<TileModel>& models) {
    Tiles tiles = MakeTiles(models);
    // Owner and deck are set before the hand view receives the tiles. The deck is appended to, not
    // replaced, so a test that deals twice must clear it in between if it wants only the new hand.
    for (DominoTileWorld* tile : tiles) {
        tile->SetOwner(Owner::Player1);
        collections.GetPlayerDeck(Owner::Player1).push_back(tile);
    }
    hands->SetUITiles(tiles, Owner::Player1);
    StepSeconds(1.0);
    return tiles;
}

// Searches the pool for the view bound to this tile, and gives null when no view holds it, as for
// a tile that was not dealt.
HandFixture::DominoTileView* HandFixture::ViewOf(DominoTileWorld* tile) const {
    for (DominoTileView* view : pool) {
        if (view->TileWorld == tile) {
            return view;
        }
    }
    return nullptr;
}

Engine::Vector2 HandFixture::ScreenOfWorld(Engine::Vector3 world) {
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Engine::Vector2 HandFixture::ScreenOf(const Engine::Node* node) {
    return ScreenOfWorld(node->Position());
}

// A tap is Press followed by Release at the same point; time stepped between the two counts as
// holding.
void HandFixture::Press(Engine::Vector2 screen) {
    Engine::EventSystem::Current().PointerDown(screen);
    StepFrame();
}

void HandFixture::MoveTo(Engine::Vector2 screen) {
    Engine::EventSystem::Current().PointerMove(screen);
    StepFrame();
}

void HandFixture::Release(Engine::Vector2 screen) {
    Engine::EventSystem::Current().PointerUp(screen);
    StepFrame();
}
