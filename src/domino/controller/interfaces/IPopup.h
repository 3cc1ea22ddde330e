#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Template.h"

namespace VornTemplates::Domino::View {

// A popup window. Every operation but Close returns the popup so calls chain. Not registered: popups
// are handed out by IPopupHandler.
class IPopup {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IPopup";

    virtual ~IPopup() = default;

    virtual IPopup& Open() = 0;
    virtual IPopup& SetTitle(const std::string& tittle) = 0;
    // Body content made from a scene-object template, with its height.
    virtual IPopup& PushBodyPrefab(const Engine::Template& body, float height) = 0;
    virtual IPopup& SetDescription(const std::string& description) = 0;
    virtual IPopup& AddButtonFunction(std::function<void()> action, const std::string& text) = 0;
    virtual IPopup& AddCloseButton(const std::vector<std::function<void()>>& actions) = 0;
    virtual IPopup& AddCloseButton(std::function<void()> action) = 0;
    virtual IPopup& AddCloseButton() = 0;
    // A close button with its own label ("Play again"); a popup without labels of its own keeps the
    // close button's.
    virtual IPopup& AddCloseButton(std::function<void()> action, const std::string& text) {
        (void)text;
        return AddCloseButton(std::move(action));
    }
    // A button that backs out of the question without choosing ("Cancel", "Keep playing"): like
    // AddButtonFunction, and the one Escape presses too (as it presses a "Close" button). A popup
    // without keys of its own makes it a plain button.
    virtual IPopup& AddCancelButton(std::function<void()> action, const std::string& text) {
        return AddButtonFunction(std::move(action), text);
    }
    virtual IPopup& DisableAllButtons() = 0;
    virtual void Close(bool immediateClose) = 0;
};

}  // namespace VornTemplates::Domino::View
