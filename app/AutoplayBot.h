#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "domino/controller/MatchSummary.h"
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace VornTemplates::Domino::Controller {
class DominoController;
class DominoTileWorld;
}  // namespace VornTemplates::Domino::Controller

namespace VornTemplates::Domino::View {
class PopupView;
class TilesCollectionsView;
}  // namespace VornTemplates::Domino::View

// Plays the human's side for a number of matches through the same pointer events a person makes:
// it presses Play on the main menu, drags hand tiles onto board tiles that accept them and lets go
// above the bottom band, taps boneyard tiles while the panel is open, and closes the end-of-match
// window; a full-screen ad is closed with its Close button once its countdown is over, and every
// window that asks something (the partner's invitation, the review question) is answered "Later" or
// "Not now", so that a run always ends. The computer
// plays as usual. After each match it prints one summary line.
class AutoplayBot : public Engine::Component {
public:
    struct Totals {
        int matches = 0;
        int player1Wins = 0;
        int player2Wins = 0;
        int timeouts = 0;
        int games = 0;
        int moves = 0;
        // Interstitials that came up while the bot played (each one closed by it).
        int interstitials = 0;
    };

    explicit AutoplayBot(int matches) : _matchesWanted(matches) {}

    void Start() override;
    void Update() override;
    bool CanSkipFrame() const override;
    void SkipFrame() override;
    bool LookWouldAct() const;

    bool Finished() const { return _totals.matches >= _matchesWanted; }
    const Totals& Result() const { return _totals; }
    // Called with each finished match (the app prints it).
    std::function<void(int index, const VornTemplates::Domino::Controller::MatchSummary&)> onMatch;

private:
    // One gesture at a time: a press, a few moves and a release, one event per frame.
    struct Gesture {
        std::vector<Engine::Vector2> moves;
        Engine::Vector2 release;
        std::size_t step = 0;
        bool active = false;
    };

    void RecordMatch(const VornTemplates::Domino::Controller::MatchSummary& summary);
    // The match controller and the hands, once the game scene has loaded.
    bool FindGame();
    // Taps Accept while the consent dialog is up.
    bool AnswerConsent();
    // A full-screen ad is up: wait for its Close button as a person would, then press it.
    bool HandleAd();
    // A window over the game that asks the player something (the partner's invitation, the review
    // question): answer it the way that changes nothing, "Later" or "Not now".
    bool HandleWindow();
    static Engine::Node* WindowAnswer();
    bool PressVisibleButton(const char* name);
    static VornTemplates::Domino::View::PopupView* OpenPopup();
    bool CloseEndPopup();
    bool DrawFromBoneyard();
    bool PlayATile();
    void Tap(Engine::Vector2 screen);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void StepGesture();
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const;

    int _matchesWanted;
    Totals _totals;
    Gesture _gesture;
    float _cooldown = 0.0f;
    float _quitWait = 0.0f;
    float _adWait = 0.0f;
    float _windowWait = 0.0f;
    bool _adUp = false;
    VornTemplates::Domino::Controller::DominoController* _match = nullptr;
    VornTemplates::Domino::View::TilesCollectionsView* _hands = nullptr;
    std::weak_ptr<int> _matchAlive;
    Engine::Subscription _matchEnds;
};
