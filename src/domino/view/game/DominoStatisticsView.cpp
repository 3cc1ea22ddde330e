#include "domino/view/game/DominoStatisticsView.h"

#include <algorithm>
#include <string>
#include <vector>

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
    if (tiles == nullptr) {
        return;
    }
    Write(textBoard, "Board " + std::to_string(tiles->MovementsDoneCount()));
    Write(textBoneyard, "Boneyard " + std::to_string(tiles->BoneyardCount()));
    // The line as it is shown: a tile still sliding onto it is counted once it lies there, with the
    // board count and the open-end total.
    const std::vector<Controller::DominoTileWorld*>& shown = tiles->MovementsDone();
    std::size_t open = 0;
    for (const Controller::DominoTileWorld* tile : tiles->GetOpenTiles()) {
        open += std::find(shown.begin(), shown.end(), tile) != shown.end() ? 1 : 0;
    }
    Write(_openCountTXT, std::string(kOpenTilesLabel) + std::to_string(open));
}

}  // namespace VornTemplates::Domino::View
