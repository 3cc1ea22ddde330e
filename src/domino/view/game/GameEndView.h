#pragma once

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
// blocked. Registers as IGameEndView.
class GameEndView final : public Engine::Component, public IGameEndView {
public:
    static constexpr float kBannerSeconds = 2.5f;

    void Awake() override;
    void Update() override;
    bool CanSkipFrame() const override;
    void SkipFrame() override;

    void ShowDomino(Model::Owner winner, int points) override;
    void ShowBlocked() override;

    // Set by the scene.
    Engine::Node* _banner = nullptr;
    Engine::Text* _bannerText = nullptr;
    TilesCollectionsView* _hands = nullptr;

private:
    void Show(const std::string& text);
    void RevealComputerHand();

    float _left = 0.0f;
    Engine::TweenHandle _pop;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
