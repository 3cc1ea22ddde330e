#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "support/BoardFixture.h"
#include "support/doubles/RecordingBoneyardView.h"
#include "support/doubles/RecordingMovementAssistant.h"
#include "support/doubles/RecordingSoundController.h"

class RecordingDominoController;

namespace Engine {
class GridLayoutGroup;
}
namespace VornTemplates::Domino::View {
class DominoTileView;
class PreviewTileView;
class TilesCollectionsView;
}  // namespace VornTemplates::Domino::View

// The table as the player sees it: a 1080 x 1920 screen, the camera, the interface canvas with the
// hand rows, the boneyard grid and the drag layer, the hand view with a pool of 100 x 200 tile views,
// the board highlight, and recording doubles for the match controller, the sounds, the boneyard panel
// and the move hint. The tile collections are registered.
class HandFixture : public BoardFixture {
protected:
    using DominoTileView = VornTemplates::Domino::View::DominoTileView;
    using Owner = VornTemplates::Domino::Model::Owner;

    static constexpr int kPoolSize = 12;
    static constexpr float kTileWidth = 100.0f;
    static constexpr float kTileHeight = 200.0f;

    void SetUp() override;

    // Deals board pieces of these values (index = position in the list unless given) to the human,
    // through the hand view and the collections, and lets the row settle.
    Tiles DealToHuman(const std::vector<TileModel>& models);
    DominoTileView* ViewOf(DominoTileWorld* tile) const;

    // Where a node is on the screen, in pixels.
    static Engine::Vector2 ScreenOf(const Engine::Node* node);
    static Engine::Vector2 ScreenOfWorld(Engine::Vector3 world);
    // One pointer event each, delivered by the next frame.
    void Press(Engine::Vector2 screen);
    void MoveTo(Engine::Vector2 screen);
    void Release(Engine::Vector2 screen);

    Engine::Node* canvas = nullptr;
    Engine::Node* handRow = nullptr;
    Engine::Node* aiRow = nullptr;
    Engine::Node* boneyardPanel = nullptr;
    Engine::Node* dragLayer = nullptr;
    Engine::GridLayoutGroup* grid = nullptr;
    VornTemplates::Domino::View::TilesCollectionsView* hands = nullptr;
    VornTemplates::Domino::View::PreviewTileView* preview = nullptr;
    std::vector<DominoTileView*> pool;
    RecordingDominoController* match = nullptr;
    RecordingSoundController sound;
    RecordingBoneyardView boneyardView;
    RecordingMovementAssistant assistant;
};
