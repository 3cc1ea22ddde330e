#pragma once

#include <string>

#include "domino/controller/interfaces/IPlayer2ViewInfo.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

namespace VornTemplates::Domino::View {

// A short line that pops up to say what the computer is doing, then shrinks away.
class Player2InfoView : public Engine::Component, public IPlayer2ViewInfo {
public:
    // Scene references.
    Engine::Text* _textUI = nullptr;
    Engine::Node* _root = nullptr;

    void Awake() override;
    void Start() override;

    void Set(const std::string& value) override;

private:
    void Hide();

    Engine::TweenHandle _tween;
    bool _shown = false;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
