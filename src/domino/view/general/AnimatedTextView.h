#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Text;
}

namespace VornTemplates::Domino::View {

// A label with alpha control. Fades run on real time, so a paused game still finishes them.
class AnimatedTextView : public Engine::Component {
public:
    // The label; when the scene leaves it empty, the text on this node is used.
    Engine::Text* _textUI = nullptr;

    void Awake() override;

    void SetActive(bool value);
    // A direct alpha or a new fade replaces a fade still running, which would otherwise keep
    // overwriting the alpha until it ended.
    void SetAlpha(float value);
    void CrossFadeAlpha(float value, float duration);
    // Leaves the label untouched when the text is already shown.
    void SetText(const std::string& newText);

    Engine::Text* TextUI();

private:
    Engine::TweenHandle _fade;
};

}  // namespace VornTemplates::Domino::View
