#include "domino/view/game/Player2InfoView.h"

#include "domino/controller/TweenExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

using Controller::TweenExtensions;

namespace {
constexpr float kPopTime = 0.2f;
constexpr float kHoldTime = 1.0f;
}  // namespace

void Player2InfoView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IPlayer2ViewInfo>(this);
    Hide();
}

// The scene may hand over the line's root after adding the view; it still starts hidden.
void Player2InfoView::Start() {
    if (!_shown) {
        Hide();
    }
}

void Player2InfoView::Hide() {
    if (_root != nullptr) {
        _root->LocalScale({0.0f, 0.0f, 0.0f});
    }
}

void Player2InfoView::Set(const std::string& value) {
    _shown = true;
    _tween.Cancel();
    if (_root != nullptr) {
        Engine::Node* root = _root;
        // Pops up, stays readable for the hold time, then shrinks away. Played there-and-back the line
        // would be gone again before anyone could read it.
        _tween = TweenExtensions::DOScale(root, {1.0f, 1.0f, 1.0f}, kPopTime, Engine::Ease::BounceInOut, 0.0f,
                                          [root] {
                                              TweenExtensions::DOScale(root, {0.0f, 0.0f, 0.0f}, kPopTime,
                                                                       Engine::Ease::BounceInOut, kHoldTime);
                                          });
    }
    if (_textUI != nullptr) {
        _textUI->SetText(value);
    }
}

}  // namespace VornTemplates::Domino::View
