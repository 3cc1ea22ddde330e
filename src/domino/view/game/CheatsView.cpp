/*
 * Wires the cheat buttons in Start and toggles the panel from the keyboard in Update. A press
 * first reports itself through the usage callback, then acts on a service looked up at that moment
 * or on the scoring callback. A missing button, service or callback is skipped, so a partly filled
 * scene still works.
 */
#include "domino/view/game/CheatsView.h"

#include <string>

#include "domino/controller/DependencyCache.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Input.h"

namespace VornTemplates::Domino::View {

using Model::Owner;

namespace {
constexpr int kToggleKey = 'c';
}

void CheatsView::Start() {
    if (_buttonOpenBoneyard != nullptr) {
        _buttonOpenBoneyard->OnClick().AddListener([this] { OpenBoneyard(); });
    }
    if (_buttonReveal != nullptr) {
        _buttonReveal->OnClick().AddListener([this] { RevealBoneyardTiles(); });
    }
    for (std::size_t i = 0; i < _addScoreP1.size(); ++i) {
        // The place in the list sets the amount: the first button gives 5, the second 10, the
        // third 15.
        const int amount = kPointsStep * static_cast<int>(i + 1);
        BindPoints(_addScoreP1[i], Owner::Player1, amount);
        if (i < _addScoreP2.size()) {
            BindPoints(_addScoreP2[i], Owner::Player2, amount);
        }
    }
    for (std::size_t i = 0; i < _addTime.size(); ++i) {
        BindTime(_addTime[i], "+", static_cast<float>(kSecondsStep * static_cast<int>(i + 1)));
    }
    // The remove buttons count down from the largest add amount, last button first.
    int seconds = kSecondsStep * static_cast<int>(_addTime.size());
    // The index is unsigned, so it is tested before it is lowered and stops at 0 without wrapping.
    // With three add and three remove buttons, the last one takes 90 seconds, then 60, then 30.
    for (std::size_t i = _restTime.size(); i-- > 0;) {
        BindTime(_restTime[i], "-", static_cast<float>(seconds));
        seconds -= kSecondsStep;
    }
}

void CheatsView::Update() {
    if (!Engine::Input::GetKeyDown(kToggleKey) || _dynamicPanelView == nullptr) {
        return;
    }
    if (_dynamicPanelView->IsOpen()) {
        _dynamicPanelView->Close();
    } else {
        _dynamicPanelView->Open();
    }
}

void CheatsView::Used() const {
    // Calling an empty std::function would throw.
    if (onUsed) {
        onUsed();
    }
}

void CheatsView::OpenBoneyard() {
    Used();
    // Flips this view's own flag rather than asking the panel, and both the label and the action
    // follow it.
    _boneyardOpen = !_boneyardOpen;
    if (_buttonOpenBoneyard != nullptr) {
        _buttonOpenBoneyard->SetText(_boneyardOpen ? K_LABELBONEYARD_CLOSE : K_LABELBONEYARD_OPEN);
    }
    if (IBoneyardView* boneyard = Controller::DependencyCache::BoneyardView()) {
        if (_boneyardOpen) {
            boneyard->Open();
        } else {
            boneyard->Close();
        }
    }
}

void CheatsView::RevealBoneyardTiles() {
    Used();
    _tilesReveal = !_tilesReveal;
    if (_buttonReveal != nullptr) {
        _buttonReveal->SetText(_tilesReveal ? K_LABELBONEYARD_HIDE : K_LABELBONEYARD_REVEAL);
    }
    if (ITilesUICollectionsView* tiles = Controller::DependencyCache::TilesUICollectionsView()) {
        tiles->RevealBoneyardTiles(_tilesReveal);
    }
}

void CheatsView::BindPoints(AnimatedButtonView* button, Owner owner, int amount) {
    if (button == nullptr) {
        return;
    }
    button->SetText("+" + std::to_string(amount));
    // `addPoints` is read on each press, so it may be set after the buttons are bound.
    button->OnClick().AddListener([this, owner, amount] {
        Used();
        if (addPoints) {
            addPoints(owner, amount);
        }
    });
}

void CheatsView::BindTime(AnimatedButtonView* button, const char* sign, float seconds) {
    if (button == nullptr) {
        return;
    }
    button->SetText(sign + std::to_string(static_cast<int>(seconds)));
    // The sign decides both the label and the direction: "-" with 90 shows -90 and passes -90 to
    // the timer.
    const float change = sign[0] == '-' ? -seconds : seconds;
    button->OnClick().AddListener([this, change] {
        Used();
        if (Controller::ITimer* timer = Controller::DependencyCache::Timer()) {
            timer->SumTime(change);
        }
    });
}

}  // namespace VornTemplates::Domino::View
