/*
 * Announces the end of a game with a banner that pops up over the table, and turns the computer's
 * tiles face up where the player should see them. ShowDomino and ShowBlocked build the wording and
 * share Show, which also switches on the click catcher; a tap there runs onTap, and Hide takes
 * banner and catcher away again.
 */
#include "domino/view/game/GameEndView.h"

#include "domino/controller/TweenExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/ui/ClickCatcher.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

namespace {
constexpr float kPopTime = 0.25f;
constexpr float kPopFrom = 0.6f;
}  // namespace

void GameEndView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IGameEndView>(this);
}

void GameEndView::Start() {
    auto* catcher = _catcher != nullptr ? _catcher->GetComponent<Engine::ClickCatcher>() : nullptr;
    if (catcher != nullptr) {
        // onTap is looked up at the click, not here, so it may be set or replaced after Start.
        catcher->OnClick([this] {
            if (onTap) {
                onTap();
            }
        });
    }
}

void GameEndView::ShowDomino(Model::Owner winner, int points) {
    // The human's own tiles are face up already; the computer's are shown before they fly.
    if (winner == Model::Owner::Player1) {
        RevealComputerHand();
    }
    const std::string who = winner == Model::Owner::Player1 ? "You" : "Computer";
    // A win by Player1 worth 25 points reads "You: Domino! +25".
    Show(who + ": Domino! +" + std::to_string(points));
}

void GameEndView::ShowBlocked() {
    RevealComputerHand();
    Show("Blocked! Nobody can play");
}

void GameEndView::Show(const std::string& text) {
    if (_bannerText != nullptr) {
        _bannerText->SetText(text);
    }
    if (_banner == nullptr) {
        return;
    }
    _banner->SetActive(true);
    _banner->LocalScale({kPopFrom, kPopFrom, 1.0f});
    // An earlier pop still running would keep writing the scale against the new one.
    _pop.Cancel();
    _pop = Controller::TweenExtensions::DOScale(_banner, {1.0f, 1.0f, 1.0f}, kPopTime, Engine::Ease::BackOut);
    if (_catcher != nullptr) {
        _catcher->SetActive(true);
    }
}

void GameEndView::Hide() {
    _pop.Cancel();
    if (_banner != nullptr) {
        _banner->SetActive(false);
    }
    if (_catcher != nullptr) {
        _catcher->SetActive(false);
    }
}

void GameEndView::RevealComputerHand() {
    if (_hands == nullptr) {
        return;
    }
    for (DominoTileView* view : _hands->TilesUIPlayer2Views()) {
        view->SetInitSprite();
    }
}

}  // namespace VornTemplates::Domino::View
