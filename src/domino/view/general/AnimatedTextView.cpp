/*
 * Wraps one text label, found on first use through TextUI, and keeps at most one alpha fade
 * running on it. Without a label the setters do nothing.
 */
#include "domino/view/general/AnimatedTextView.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

void AnimatedTextView::Awake() {
    TextUI();
}

// Looks the label up lazily, so the setters also work before Awake. A failed lookup is not
// remembered and is tried again on the next call.
Engine::Text* AnimatedTextView::TextUI() {
    if (_textUI == nullptr) {
        _textUI = GetNode()->GetComponent<Engine::Text>();
    }
    return _textUI;
}

void AnimatedTextView::SetActive(bool value) {
    if (Engine::Text* text = TextUI()) {
        text->GetNode()->SetActive(value);
    }
}

void AnimatedTextView::SetAlpha(float value) {
    _fade.Cancel();
    if (Engine::Text* text = TextUI()) {
        text->SetAlpha(value);
    }
}

void AnimatedTextView::CrossFadeAlpha(float value, float duration) {
    _fade.Cancel();
    Engine::Text* text = TextUI();
    if (text == nullptr) {
        return;
    }
    // Starts from the alpha shown now, so a fade cut off at 0.4 continues from 0.4 without a jump.
    _fade = Engine::Tween::Float(text->GetNode(), text->GetColor().a, value, duration, [text](float alpha) {
                text->SetAlpha(alpha);
            }).SetUnscaledTime(true);
}

void AnimatedTextView::SetText(const std::string& newText) {
    Engine::Text* text = TextUI();
    if (text != nullptr && text->GetText() != newText) {
        text->SetText(newText);
    }
}

}  // namespace VornTemplates::Domino::View
