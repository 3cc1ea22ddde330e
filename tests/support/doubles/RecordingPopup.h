#pragma once

#include <functional>
#include <string>
#include <vector>

#include "domino/controller/interfaces/IPopup.h"
#include "support/doubles/CallJournal.h"

// A popup that keeps what it is given; Click runs the actions of a button the way the real one does.
class RecordingPopup : public VornTemplates::Domino::View::IPopup {
public:
    using IPopup = VornTemplates::Domino::View::IPopup;

    struct Button {
        std::string text;
        std::vector<std::function<void()>> actions;
    };

    IPopup& Open() override {
        isOpen = true;
        ++opened;
        Note(journal, "Popup.Open");
        return *this;
    }
    IPopup& SetTitle(const std::string& value) override {
        tittle = value;
        Note(journal, "Popup.SetTitle(" + value + ")");
        return *this;
    }
    IPopup& PushBodyPrefab(const Engine::Template&, float) override { return *this; }
    IPopup& SetDescription(const std::string& value) override {
        description = value;
        Note(journal, "Popup.SetDescription");
        return *this;
    }
    IPopup& AddButtonFunction(std::function<void()> action, const std::string& text) override {
        buttons.push_back({text, {std::move(action)}});
        return *this;
    }
    IPopup& AddCloseButton(const std::vector<std::function<void()>>& actions) override {
        buttons.push_back({"Close", actions});
        return *this;
    }
    // Like the real one: the popup closes first, then the action runs.
    IPopup& AddCloseButton(std::function<void()> action) override {
        buttons.push_back({"Close", {[this] { Close(false); }, std::move(action)}});
        Note(journal, "Popup.AddCloseButton");
        return *this;
    }
    IPopup& AddCloseButton(std::function<void()> action, const std::string& text) override {
        buttons.push_back({text, {[this] { Close(false); }, std::move(action)}});
        Note(journal, "Popup.AddCloseButton");
        return *this;
    }
    IPopup& AddCloseButton() override {
        buttons.push_back({"Close", {[this] { Close(false); }}});
        return *this;
    }
    IPopup& DisableAllButtons() override {
        buttons.clear();
        return *this;
    }
    // Closing forgets the buttons, as the real popup does, so each use adds its own again.
    void Close(bool) override {
        isOpen = false;
        buttons.clear();
        ++closed;
        Note(journal, "Popup.Close");
    }

    // Presses button `index`; its actions run after the press, so the list is copied first.
    void Click(std::size_t index) {
        const std::vector<std::function<void()>> actions = buttons.at(index).actions;
        for (const auto& action : actions) {
            action();
        }
    }

    std::string tittle;
    std::string description;
    std::vector<Button> buttons;
    bool isOpen = false;
    int opened = 0;
    int closed = 0;
    CallJournal* journal = nullptr;
};
