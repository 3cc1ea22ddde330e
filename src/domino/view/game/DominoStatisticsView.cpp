/*
 * Turns the sizes of the tile lists into three text lines, rewritten on each update that finds a
 * tile collection.
 */
#include "domino/view/game/DominoStatisticsView.h"

#include <string>

#include "domino/controller/DependencyCache.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

namespace {
void Write(Engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}
}  // namespace

void DominoStatisticsView::Update() {
    Controller::ITileCollection* tiles = Controller::DependencyCache::TilesCollections();
    // With no collection the texts keep their last values instead of dropping to zero.
    if (tiles == nullptr) {
        return;
    }
    Write(textBoard, "Board " + std::to_string(tiles->MovementsDoneCount()));
    Write(textBoneyard, "Boneyard " + std::to_string(tiles->BoneyardCount()));
    Write(_openCountTXT, std::string(kOpenTilesLabel) + std::to_string(tiles->GetOpenTiles().size()));
}

}  // namespace VornTemplates::Domino::View
