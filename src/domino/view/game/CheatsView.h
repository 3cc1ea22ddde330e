#pragma once

#include <functional>
#include <vector>

#include "domino/model/match/Owner.h"
#include "engine/core/Component.h"

namespace VornTemplates::Domino::View {

class AnimatedButtonView;
class DynamicPanelView;

// A developers' panel that slides in and out with the C key: points for either player, more or less
// match time, the boneyard panel opened or closed and the boneyard faces shown or hidden. It only
// calls what the match itself calls, so whatever it does could have happened in play; every press
// is also told to `onUsed`, so that a match it touched is not taken for one the player played.
class CheatsView final : public Engine::Component {
public:
    static constexpr const char* K_LABELBONEYARD_OPEN = "Open<br>Boneyard";
    static constexpr const char* K_LABELBONEYARD_CLOSE = "Close<br>Boneyard";
    static constexpr const char* K_LABELBONEYARD_REVEAL = "Reveal<br>Boneyard<br>tiles";
    static constexpr const char* K_LABELBONEYARD_HIDE = "Hide<br>Boneyard<br>tiles";
    static constexpr int kPointsStep = 5;
    static constexpr int kSecondsStep = 30;

    // The buttons are hooked up on the first frame, once the scene has filled the lists.
    void Start() override;
    void Update() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    void OpenBoneyard();
    void RevealBoneyardTiles();

    // Set by the scene.
    DynamicPanelView* _dynamicPanelView = nullptr;
    AnimatedButtonView* _buttonOpenBoneyard = nullptr;
    AnimatedButtonView* _buttonReveal = nullptr;
    std::vector<AnimatedButtonView*> _addScoreP1;
    std::vector<AnimatedButtonView*> _addScoreP2;
    std::vector<AnimatedButtonView*> _addTime;
    std::vector<AnimatedButtonView*> _restTime;
    // The scoring path the point buttons go through (the score controller's cheat entry).
    std::function<void(Model::Owner, int)> addPoints;
    // Told of every press on the panel's buttons.
    std::function<void()> onUsed;

private:
    void BindPoints(AnimatedButtonView* button, Model::Owner owner, int amount);
    void BindTime(AnimatedButtonView* button, const char* sign, float seconds);
    void Used() const;

    bool _tilesReveal = false;
    bool _boneyardOpen = false;
};

}  // namespace VornTemplates::Domino::View
