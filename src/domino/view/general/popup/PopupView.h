#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "domino/controller/interfaces/IPopup.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

namespace VornTemplates::Domino::View {

class AnimatedButtonView;

// A modal window: a title, an optional description, body content built once per template, and a
// column of buttons taken from the template's slots. Every use adds its own buttons, because closing
// clears them all; buttons cannot be added while the window is fully open. Opening and closing scale
// the window. The keyboard's Escape presses its "Close" button or its cancel button, if it has one (a
// close button labelled for something else, "Play again", is a choice and is left to Enter, which
// presses it while no control has the keyboard's focus).
class PopupView final : public Engine::Component, public IPopup {
public:
    static constexpr const char* _closeButton = "Close";

    IPopup& Open() override;
    IPopup& SetTitle(const std::string& tittle) override;
    IPopup& PushBodyPrefab(const Engine::Template& body, float height) override;
    IPopup& SetDescription(const std::string& description) override;
    // One button running `action`. Every form of adding a button ends in the list form below, so a
    // window asked for a button always gets one the player can press.
    IPopup& AddButtonFunction(std::function<void()> action, const std::string& text) override;
    // A "Close" button that runs `actions` in order; it closes the window only if one of them does.
    IPopup& AddCloseButton(const std::vector<std::function<void()>>& actions) override;
    // A "Close" button that closes the window and then runs `action`.
    IPopup& AddCloseButton(std::function<void()> action) override;
    // A "Close" button that closes the window.
    IPopup& AddCloseButton() override;
    IPopup& AddCloseButton(std::function<void()> action, const std::string& text) override;
    IPopup& AddCancelButton(std::function<void()> action, const std::string& text) override;
    IPopup& DisableAllButtons() override;
    void Close(bool immediateClose) override;

    IPopup& AddButtonFunction(const std::vector<std::function<void()>>& actions, const std::string& text);
    void InternalClose();
    IPopup& SetWidth(float width);

    // From the end of the opening until the end of the closing.
    bool IsOpened() const { return _isOpened; }

    // Set by the template.
    Engine::Node* _popupRoot = nullptr;
    Engine::Node* _bodyRoot = nullptr;
    Engine::Text* _textTitle = nullptr;
    Engine::Text* _textDescription = nullptr;
    Engine::Ease _easeOpenClose = Engine::Ease::Linear;
    float _timeOpenClose = 0.8f;
    std::vector<AnimatedButtonView*> _buttons;
    // Builds one more slot under the slots' parent when every slot is taken.
    Engine::Template _extraButton;

private:
    // Whether Escape presses the button, and whether Enter does while nothing has the focus.
    enum class Escape { Presses, Ignores };
    enum class Enter { Presses, Ignores };

    IPopup& AddButton(const std::vector<std::function<void()>>& actions, const std::string& text,
                      Escape escape, Enter enter = Enter::Ignores);
    void FinishClose();
    static void FillButton(AnimatedButtonView* button, const std::vector<std::function<void()>>& actions,
                           const std::string& text, Escape escape, Enter enter);

    // Keyed by the body template's name: a template is one asset, pushed once for the window's life.
    std::map<std::string, Engine::Node*> _contentCache;
    Engine::TweenHandle _tweenOpen;
    Engine::TweenHandle _tweenClose;
    // Extra slots made when the template's ran out; they go with the close that ends their use.
    std::vector<Engine::Node*> _extraButtons;
    bool _isOpened = false;
};

}  // namespace VornTemplates::Domino::View
