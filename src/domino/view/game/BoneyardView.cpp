/*
 * Forwards opening and closing to the sliding panel and holds the flag for taking tiles, which
 * finishing the slide switches back on.
 */
#include "domino/view/game/BoneyardView.h"

#include "domino/controller/DependencyCache.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/general/panel/DynamicPanelView.h"

namespace VornTemplates::Domino::View {

void BoneyardView::Awake() {
    _canTakeTiles = true;
    _registration = Model::ServiceLocator::Instance().Register<IBoneyardView>(this);
}

void BoneyardView::SetAllowTakeTiles(bool value) {
    _canTakeTiles = value;
}

void BoneyardView::CanTakeTiles(bool value) {
    _canTakeTiles = value;
}

// Without a panel nothing happens, and the flag keeps its value.
void BoneyardView::Open() {
    if (_dynamicPanelView == nullptr) {
        return;
    }
    // The slide belongs to the panel's node, which may outlive this view.
    _dynamicPanelView->Open([this, alive = AliveToken()] {
        // The token is tested first, since reading the flag of a destroyed view is undefined.
        if (!alive.expired() && !_canTakeTiles) {
            _canTakeTiles = true;
        }
    });
}

void BoneyardView::Close() {
    if (_dynamicPanelView != nullptr) {
        _dynamicPanelView->Close();
    }
}

}  // namespace VornTemplates::Domino::View
