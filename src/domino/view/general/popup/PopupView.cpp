/*
 * Fills, opens and closes one reusable modal window. A caller sets title, body and buttons and
 * opens it; each way of adding a button goes through AddButton, which hands a free slot or a fresh
 * clone to FillButton. Close shrinks the window and FinishClose then empties the slots, so buttons
 * must be added anew for the next use, while title, description and bodies stay. The flag
 * _isOpened, true from the end of the opening tween to the end of the closing one, shuts AddButton
 * out in between.
 */
#include "domino/view/general/popup/PopupView.h"

#include "domino/controller/TweenExtensions.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/InterfaceSounds.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/DefaultControl.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

using Controller::TweenExtensions;

namespace {
// Switches the marker component `T` of a button on or off, adding it only when it is wanted.
template <typename T>
void Mark(Engine::Node* button, bool on) {
    auto* mark = button->GetComponent<T>();
    if (mark == nullptr && on) {
        mark = button->AddComponent<T>();
    }
    if (mark != nullptr) {
        mark->Enabled(on);
    }
}
}  // namespace

IPopup& PopupView::Open() {
    // A close still shrinking the window would end in FinishClose, which would strip the buttons
    // and hide the window just reopened.
    _tweenClose.Cancel();
    GetNode()->SetActive(true);
    if (_popupRoot == nullptr) {
        return *this;
    }
    _popupRoot->SetActive(true);
    InterfaceSounds::Play(InterfaceSounds::Kind::Popup);
    // Buttons and texts set just before opening are measured now, not a frame late.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_popupRoot);
    // _isOpened turns true only when the scaling ends, so buttons can still be added while a
    // closed window grows.
    _tweenOpen = TweenExtensions::DOScale(_popupRoot, Engine::Vector3::One(), _timeOpenClose, _easeOpenClose,
                                          0.0f, [this] { _isOpened = true; });
    return *this;
}

IPopup& PopupView::SetTitle(const std::string& tittle) {
    if (_textTitle != nullptr) {
        _textTitle->SetText(tittle);
    }
    return *this;
}

// The first push of a template name wins: a later one returns early, so its height is ignored as
// well. A failed build is not cached, so the next push can try again.
IPopup& PopupView::PushBodyPrefab(const Engine::Template& body, float height) {
    if (_bodyRoot == nullptr || _contentCache.contains(body.name)) {
        return *this;
    }
    Engine::Node* content = Engine::Instantiate(body, _bodyRoot);
    if (content == nullptr) {
        return *this;
    }
    if (auto* rect = content->GetComponent<Engine::RectTransform>()) {
        rect->SetSize({rect->Size().x, height});
    }
    _contentCache[body.name] = content;
    return *this;
}

IPopup& PopupView::SetDescription(const std::string& description) {
    if (_textDescription != nullptr) {
        _textDescription->GetNode()->SetActive(true);
        _textDescription->SetText(description);
    }
    return *this;
}

IPopup& PopupView::AddButtonFunction(std::function<void()> action, const std::string& text) {
    return AddButtonFunction(std::vector<std::function<void()>>{std::move(action)}, text);
}

IPopup& PopupView::AddCloseButton(const std::vector<std::function<void()>>& actions) {
    return AddButton(actions, _closeButton, Escape::Presses);
}

IPopup& PopupView::AddCloseButton(std::function<void()> action) {
    return AddButton({[this] { Close(false); }, std::move(action)}, _closeButton, Escape::Presses);
}

IPopup& PopupView::AddCloseButton(std::function<void()> action, const std::string& text) {
    // Under another name than "Close" it is the window's way on ("Play again"): Enter's, not Escape's.
    const bool wayOut = text == _closeButton;
    return AddButton({[this] { Close(false); }, std::move(action)}, text,
                     wayOut ? Escape::Presses : Escape::Ignores, wayOut ? Enter::Ignores : Enter::Presses);
}

IPopup& PopupView::AddCloseButton() {
    return AddButton({[this] { Close(false); }}, _closeButton, Escape::Presses);
}

// Adds no Close call of its own, so the window stays up unless `action` closes it.
IPopup& PopupView::AddCancelButton(std::function<void()> action, const std::string& text) {
    return AddButton({std::move(action)}, text, Escape::Presses);
}

IPopup& PopupView::DisableAllButtons() {
    return *this;
}

IPopup& PopupView::AddButtonFunction(const std::vector<std::function<void()>>& actions,
                                     const std::string& text) {
    return AddButton(actions, text, Escape::Ignores);
}

// A slot counts as free while its node is inactive; FillButton activates it and FinishClose
// switches it off again, and no other record of use is kept. With three slots, the fourth button
// becomes a clone of _extraButton. Once the window is fully open the call adds nothing and still
// returns the window.
IPopup& PopupView::AddButton(const std::vector<std::function<void()>>& actions, const std::string& text,
                             Escape escape, Enter enter) {
    if (_isOpened) {
        return *this;
    }
    for (AnimatedButtonView* slot : _buttons) {
        if (slot != nullptr && !slot->GetNode()->ActiveSelf()) {
            FillButton(slot, actions, text, escape, enter);
            Engine::Log::Info("UIPopup:: Adding button with " + std::to_string(actions.size()) + " actions.");
            return *this;
        }
    }
    Engine::Log::Info("UIPopup::, Maximum number of buttons reached, please add more in editor.");
    // The clone goes beside the first slot, so without a first slot there is no parent and no
    // extra button can be made.
    Engine::Node* parent =
        !_buttons.empty() && _buttons.front() != nullptr ? _buttons.front()->GetNode()->Parent() : nullptr;
    Engine::Node* extra = parent != nullptr ? Engine::Instantiate(_extraButton, parent) : nullptr;
    auto* button = extra != nullptr ? extra->GetComponent<AnimatedButtonView>() : nullptr;
    if (button == nullptr) {
        return *this;
    }
    _extraButtons.push_back(extra);
    // Listeners that came with the clone are dropped, so only the actions given here run.
    button->OnClick().RemoveAllListeners();
    FillButton(button, actions, text, escape, enter);
    return *this;
}

void PopupView::FillButton(AnimatedButtonView* button, const std::vector<std::function<void()>>& actions,
                           const std::string& text, Escape escape, Enter enter) {
    // Slots are used again by later windows: the marks follow this use.
    Mark<Engine::CancelControl>(button->GetNode(), escape == Escape::Presses);
    Mark<Engine::DefaultControl>(button->GetNode(), enter == Enter::Presses);
    button->SetText(text);
    for (const auto& action : actions) {
        button->OnClick().AddListener(action);
    }
    // Activated last: this is what marks the slot as taken for AddButton.
    button->GetNode()->SetActive(true);
}

void PopupView::Close(bool immediateClose) {
    Engine::Log::Info("UIPopup::Close Popup");
    // An opening still under way must not mark the window open after it has gone.
    _tweenOpen.Cancel();
    if (_popupRoot == nullptr) {
        FinishClose();
        return;
    }
    // An immediate close uses the same tween with a duration of zero, so both kinds end in
    // FinishClose.
    _tweenClose =
        TweenExtensions::DOScale(_popupRoot, Engine::Vector3::Zero(), immediateClose ? 0.0f : _timeOpenClose,
                                 _easeOpenClose, 0.0f, [this] { FinishClose(); });
}

void PopupView::InternalClose() {
    Close(false);
}

IPopup& PopupView::SetWidth(float /*width*/) {
    return *this;
}

// Undoes FillButton for the template's slots and destroys the clones. FillButton only adds
// listeners, so those left here would run again beside the next window's actions.
void PopupView::FinishClose() {
    for (AnimatedButtonView* slot : _buttons) {
        if (slot == nullptr) {
            continue;
        }
        slot->OnClick().RemoveAllListeners();
        slot->GetNode()->SetActive(false);
        Engine::Log::Info("Disable Button " + slot->GetNode()->Name());
    }
    for (Engine::Node* extra : _extraButtons) {
        Engine::Node::Destroy(extra);
    }
    _extraButtons.clear();
    if (_popupRoot != nullptr) {
        _popupRoot->SetActive(false);
    }
    GetNode()->SetActive(false);
    _isOpened = false;
}

}  // namespace VornTemplates::Domino::View
