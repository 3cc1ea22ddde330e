#pragma once

#include <functional>
#include <string>

#include "domino/controller/interfaces/IGameEndView.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

namespace VornTemplates::Domino::View {

class TilesCollectionsView;

// The end of a game as the player sees it: the computer's tiles turn face up before they are counted,
// and a banner pops up with who dominoed and what it scored ("You: Domino! +15"), or that the game is
// blocked. Both stay until the next deal; meanwhile a clear catcher over the table takes the taps and
// tells `onTap`. Registers as IGameEndView.
class GameEndView final : public Engine::Component, public IGameEndView {
public:
    void Awake() override;
    // The catcher (a ClickCatcher on `_catcher`) reports to `onTap`.
    void Start() override;

    void ShowDomino(Model::Owner winner, int points) override;
    void ShowBlocked() override;
    void Hide() override;

    // Set by the scene.
    Engine::Node* _banner = nullptr;
    Engine::Text* _bannerText = nullptr;
    // Over the table and the hands, under the menu button; shown with the banner.
    Engine::Node* _catcher = nullptr;
    TilesCollectionsView* _hands = nullptr;
    std::function<void()> onTap;

private:
    void Show(const std::string& text);
    void RevealComputerHand();

    Engine::TweenHandle _pop;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
