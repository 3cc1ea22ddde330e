#include "AutoplayBot.h"

#include <algorithm>
#include <string_view>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/sdk/HouseAdScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "integration/ConsentDialog.h"

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Owner;

namespace {
// Long enough for a slide, a turn or a panel to settle before the next gesture, as a person waits.
constexpr float kPause = 0.6f;
// How soon to look again when there was nothing to do.
constexpr float kPoll = 0.1f;
constexpr int kDragSteps = 3;
// After the last match, how long to wait for its end-of-match window before leaving anyway.
constexpr float kQuitWait = 5.0f;
}  // namespace

void AutoplayBot::Start() {
    _cooldown = kPause;
}

bool AutoplayBot::FindGame() {
    if (_match != nullptr && _hands != nullptr && !_matchAlive.expired()) {
        return true;
    }
    // The game scene comes after the boot: its controller and hands are looked for until they are there.
    _match = dynamic_cast<Controller::DominoController*>(Controller::DependencyCache::DominoController());
    _hands = dynamic_cast<View::TilesCollectionsView*>(Controller::DependencyCache::TilesUICollectionsView());
    if (_match == nullptr || _hands == nullptr) {
        _match = nullptr;
        _hands = nullptr;
        return false;
    }
    _matchAlive = _match->AliveToken();
    // Beside what the game itself does at a match's end (the record, the review question); the bot
    // stops listening when it goes.
    _matchEnds = _match->onMatchEnd.Subscribe(
        [this](const Controller::MatchSummary& summary) { RecordMatch(summary); });
    return true;
}

bool AutoplayBot::AnswerConsent() {
    ConsentDialog* dialog = ConsentDialog::Instance();
    if (dialog == nullptr || !dialog->IsShown()) {
        return false;
    }
    Engine::Node* accept = dialog->panel->FindChild("Window/Accept");
    if (accept == nullptr || !accept->ActiveInHierarchy()) {
        return false;
    }
    Tap(ScreenOf(accept->Position()));
    return true;
}

void AutoplayBot::RecordMatch(const Controller::MatchSummary& summary) {
    ++_totals.matches;
    _totals.games += summary.games;
    _totals.moves += summary.moves;
    if (summary.timedOut) {
        ++_totals.timeouts;
    } else if (summary.winner == Owner::Player1) {
        ++_totals.player1Wins;
    } else {
        ++_totals.player2Wins;
    }
    if (onMatch) {
        onMatch(_totals.matches, summary);
    }
}

void AutoplayBot::Update() {
    if (_gesture.active) {
        StepGesture();
        return;
    }
    if (HandleAd() || HandleWindow()) {
        return;
    }
    _cooldown -= Engine::Time::DeltaTime();
    if (Finished()) {
        // The run ends on the last match's end-of-match window, so a screenshot at exit shows it. The
        // window waits for the last points on real time, so the wait for it runs on real time too.
        _quitWait += Engine::Time::UnscaledDeltaTime();
        if (OpenPopup() != nullptr || _quitWait > kQuitWait) {
            Engine::Runtime::Current().RequestQuit();
        }
        return;
    }
    if (_cooldown > 0.0f) {
        return;
    }
    // The consent dialog comes first, over the loading panel or the menu, as it does for a person.
    if (AnswerConsent()) {
        _cooldown = kPause;
        return;
    }
    if (!FindGame()) {
        return;
    }
    // A tap on Play while the menu still slides in after a launch can land on How to play: its page
    // is left with Back, and Play is pressed again.
    const bool acted = CloseEndPopup() || PressVisibleButton("Play") || PressVisibleButton("Back") ||
                       (_match->CurrentTurn() == Owner::Player1 && (PlayATile() || DrawFromBoneyard()));
    _cooldown = acted ? kPause : kPoll;
}

// A pause between gestures, with no ad up and matches still to play, only counts down; so does a look
// at the game that finds nothing to do (the computer's turn, nothing to close or press), which only
// starts the short pause again.
bool AutoplayBot::CanSkipFrame() const {
    if (_gesture.active || Finished()) {
        return false;
    }
    const auto* network = Engine::Runtime::Current().FindExtension<Engine::HouseAdNetwork>();
    if ((network != nullptr && network->IsShowingFullScreenAd()) || WindowAnswer() != nullptr) {
        return false;
    }
    return _cooldown - Engine::Time::DeltaTime() > 0.0f || !LookWouldAct();
}

void AutoplayBot::SkipFrame() {
    _adWait = 0.0f;
    _cooldown -= Engine::Time::DeltaTime();
    if (_cooldown <= 0.0f) {
        _cooldown = kPoll;
    }
}

// Whether the look at the game in Update would do more than start the short pause again: answer the
// consent, find the game, close a window, press Play or play the human's turn.
bool AutoplayBot::LookWouldAct() const {
    const ConsentDialog* dialog = ConsentDialog::Instance();
    if (dialog != nullptr && dialog->IsShown()) {
        return true;
    }
    if (_match == nullptr || _hands == nullptr || _matchAlive.expired()) {
        return true;
    }
    if (const View::PopupView* popup = OpenPopup()) {
        for (const View::AnimatedButtonView* slot : popup->_buttons) {
            if (slot != nullptr && slot->GetNode()->ActiveInHierarchy()) {
                return true;
            }
        }
    }
    for (const char* button : {"Play", "Back"}) {
        const Engine::Node* node = Engine::Node::Find(button);
        if (node != nullptr && node->ActiveInHierarchy()) {
            return true;
        }
    }
    return _match->CurrentTurn() == Owner::Player1;
}

Engine::Vector2 AutoplayBot::ScreenOf(Engine::Vector3 world) const {
    const Engine::Vector3 screen =
        Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView().WorldToScreen(world);
    return {screen.x, screen.y};
}

void AutoplayBot::Tap(Engine::Vector2 screen) {
    Drag(screen, screen);
}

void AutoplayBot::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    _gesture = {};
    _gesture.active = true;
    for (int i = 1; i <= kDragSteps && !(from == to); ++i) {
        _gesture.moves.push_back(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / kDragSteps));
    }
    _gesture.release = to;
    Engine::EventSystem::Current().PointerDown(from);
}

void AutoplayBot::StepGesture() {
    if (_gesture.step < _gesture.moves.size()) {
        Engine::EventSystem::Current().PointerMove(_gesture.moves[_gesture.step++]);
        return;
    }
    Engine::EventSystem::Current().PointerUp(_gesture.release);
    _gesture.active = false;
    _cooldown = kPause;
}

bool AutoplayBot::HandleAd() {
    const auto* network = Engine::Runtime::Current().FindExtension<Engine::HouseAdNetwork>();
    if (network == nullptr || !network->IsShowingFullScreenAd()) {
        _adWait = 0.0f;
        _adUp = false;
        return false;
    }
    if (!_adUp) {
        _adUp = true;
        ++_totals.interstitials;
    }
    // Game time stands still under the ad, so the bot waits in real time.
    Engine::Node* close = Engine::Node::Find(Engine::HouseAdScreen::kCloseName);
    _adWait = close != nullptr ? _adWait + Engine::Time::UnscaledDeltaTime() : 0.0f;
    if (close != nullptr && _adWait >= kPause) {
        Tap(ScreenOf(close->Position()));
        _adWait = 0.0f;
    }
    return true;
}

Engine::Node* AutoplayBot::WindowAnswer() {
    static constexpr const char* kAnswers[] = {"PopUp20Minutes/Panel/Close", "ReviewQuestion/Window/No"};
    for (const char* path : kAnswers) {
        const std::string_view text(path);
        Engine::Node* window = Engine::Node::Find(text.substr(0, text.find('/')));
        Engine::Node* answer =
            window != nullptr ? window->FindChild(text.substr(text.find('/') + 1)) : nullptr;
        if (answer != nullptr && answer->ActiveInHierarchy()) {
            return answer;
        }
    }
    return nullptr;
}

bool AutoplayBot::HandleWindow() {
    Engine::Node* answer = WindowAnswer();
    if (answer == nullptr) {
        _windowWait = 0.0f;
        return false;
    }
    // The match stands still under the window, so the bot reads it in real time, as a person would.
    _windowWait += Engine::Time::UnscaledDeltaTime();
    if (_windowWait >= kPause) {
        Tap(ScreenOf(answer->Position()));
        _windowWait = 0.0f;
    }
    return true;
}

bool AutoplayBot::PressVisibleButton(const char* name) {
    Engine::Node* button = Engine::Node::Find(name);
    if (button == nullptr || !button->ActiveInHierarchy()) {
        return false;
    }
    Tap(ScreenOf(button->Position()));
    return true;
}

View::PopupView* AutoplayBot::OpenPopup() {
    for (const auto& root : Engine::Runtime::Current().Roots()) {
        auto* popup = root->GetComponent<View::PopupView>();
        if (popup != nullptr && root->ActiveInHierarchy() && popup->IsOpened()) {
            return popup;
        }
    }
    return nullptr;
}

bool AutoplayBot::CloseEndPopup() {
    View::PopupView* popup = OpenPopup();
    if (popup == nullptr) {
        return false;
    }
    for (View::AnimatedButtonView* slot : popup->_buttons) {
        if (slot != nullptr && slot->GetNode()->ActiveInHierarchy()) {
            Tap(ScreenOf(slot->GetNode()->Position()));
            return true;
        }
    }
    return false;
}

bool AutoplayBot::DrawFromBoneyard() {
    View::IBoneyardView* boneyard = Controller::DependencyCache::BoneyardView();
    const auto& views = _hands->TilesUIBoneyard();
    if (boneyard == nullptr || !boneyard->CanTakeTiles() || views.empty()) {
        return false;
    }
    View::DominoTileView* view =
        views[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(views.size())))];
    const Engine::Vector2 at = ScreenOf(view->GetNode()->Position());
    // The panel slides in from below: only a tile that is on screen can be tapped.
    if (at.y <= 0.0f || at.y >= static_cast<float>(Engine::Screen::Height())) {
        return false;
    }
    Tap(at);
    return true;
}

bool AutoplayBot::PlayATile() {
    const float bandTop = static_cast<float>(Engine::Screen::Height()) * 0.2f;
    const Engine::Vector2 centre{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                 static_cast<float>(Engine::Screen::Height()) * 0.5f};
    auto& board = _match->tilesCollections.MovementsDone();
    for (View::DominoTileView* view : _hands->TilesUIPlayer1Views()) {
        Controller::DominoTileWorld* tile = view->TileWorld;
        if (tile == nullptr) {
            continue;
        }
        const Engine::Vector2 from = ScreenOf(view->GetNode()->Position());
        if (board.empty()) {
            Drag(from, centre);
            return true;
        }
        for (Controller::DominoTileWorld* boardTile : board) {
            if (!Controller::MovementValidatorController::GetValidatedPosition(tile, boardTile).IsValidated) {
                continue;
            }
            Engine::Vector2 to = ScreenOf(boardTile->GetNode()->Position());
            // Let go above the band where a release puts the tile back.
            to.y = std::max(to.y, bandTop + 40.0f);
            Drag(from, to);
            return true;
        }
    }
    return false;
}
