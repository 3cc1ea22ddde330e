/*
 * Drives the menu view through its panels and windows, with a recording match controller and a
 * counting callback in place of a real game. Set-up adds a popup handler, a menu host and its
 * panels to the base fixture's canvas, then steps a frame before a test acts. A test calls a menu
 * method, lets `Opened` wait for the window that follows, and then reads its labels and height or
 * presses its buttons. The waits matter: a check made too early would look at a request not yet
 * answered or a window still moving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuViewFixture.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "domino/view/general/popup/PopupView.h"
#include "domino/view/general/popup/PopupsViewHandler.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/doubles/RecordingDominoController.h"

namespace {

using namespace VornTemplates::Domino;
using Engine::Node;
using View::AnimatedButtonView;
using View::MainMenuView;
using View::PopupView;

class MainMenuViewTest : public MenuViewFixture {
protected:
    void SetUp() override {
        MenuViewFixture::SetUp();
        match = Node::Create("Match")->AddComponent<RecordingDominoController>();
        // The match is registered before the menu is created, so a lookup through the locator
        // while the menu starts up finds the recording controller.
        Model::ServiceLocator::Instance().Set<Controller::IDominoController>(match);
        popups = Node::Create("Popups")->AddComponent<View::PopupsViewHandler>();
        popups->_popupAssetRef = PopupTemplate();

        // The menu's component stays on while its panel is hidden during a match.
        Node* host = MakeRect("Menu", {1080.0f, 1920.0f}, canvas);
        Node* panel = MakeRect("MainMenu", {1080.0f, 1920.0f}, host);
        menu = host->AddComponent<MainMenuView>();
        menu->mainMenuPanel = panel;
        menu->mainButtonsPanel = MakeRect("MainButtons", {800.0f, 800.0f}, panel);
        menu->howToplayPanel = MakeRect("HowToPlay", {800.0f, 800.0f}, panel);
        menu->howToplayPanel->SetActive(false);
        menu->dController = match;
        menu->startDominoGame = [this] { ++matchesStarted; };
        // The content is built 100 units tall, so the 250 and 300 expected by the tests must come
        // from the menu's request and not from the template.
        menu->settingsPrefab = {"SettingsContent", [](Node* parent) {
                                    Node* body = MakeRect("SettingsContent", {800.0f, 100.0f}, parent);
                                    body->AddComponent<View::SettingsPrefabContentView>();
                                    return body;
                                }};
        StepFrame();
    }

    // The window for `id` once the menu's request has been answered and the window has opened.
    PopupView* Opened(int id) {
        StepFrames(3);
        StepSeconds(kPopupAnimation);
        // This request comes after the menu's own, so it yields the window that already exists for
        // the id. A task that is not ready at once, or a popup of another type, gives null.
        auto task = popups->RequestPopupAsync(id);
        return task.IsReady() ? dynamic_cast<PopupView*>(task.Result()) : nullptr;
    }

    static std::vector<std::string> ButtonLabels(const PopupView* popup) {
        std::vector<std::string> labels;
        // Unused slots stay in the list but are inactive, so they are skipped. Label 0 matches
        // `_buttons[0]` as long as the active slots come first.
        for (const AnimatedButtonView* slot : popup->_buttons) {
            if (slot->GetNode()->ActiveSelf()) {
                labels.push_back(Label(slot));
            }
        }
        return labels;
    }

    static float BodyHeight(const PopupView* popup) {
        // Reads the first child, so content must have been pushed into the body before this is
        // called.
        return popup->_bodyRoot->Child(0)->GetComponent<Engine::RectTransform>()->Size().y;
    }

    // The button answers after 0.15 s and the window may need another 0.85 s to close, so a full
    // second passes before this returns.
    void Press(const AnimatedButtonView* button) {
        Click(button->GetNode());
        StepSeconds(kButtonDelay);
        StepSeconds(kPopupAnimation);
    }

    RecordingDominoController* match = nullptr;
    View::PopupsViewHandler* popups = nullptr;
    MainMenuView* menu = nullptr;
    int matchesStarted = 0;
};

TEST_F(MainMenuViewTest, TheMenuButtonsSwitchPanelsAndTheMatch) {
    menu->OpenHowToPlay();
    EXPECT_TRUE(menu->howToplayPanel->ActiveSelf());
    EXPECT_FALSE(menu->mainButtonsPanel->ActiveSelf());
    menu->OpenMainButtons();
    EXPECT_FALSE(menu->howToplayPanel->ActiveSelf());
    EXPECT_TRUE(menu->mainButtonsPanel->ActiveSelf());

    menu->PlayButton();
    EXPECT_FALSE(menu->mainMenuPanel->ActiveSelf());
    EXPECT_EQ(matchesStarted, 1);
    menu->OpenMainMenu();
    EXPECT_TRUE(menu->mainMenuPanel->ActiveSelf());
    // Going back to the menu ends the running match early, which the recording controller counts.
    EXPECT_EQ(match->stoppedEarly, 1);

    EXPECT_FALSE(runtime->QuitRequested());
    menu->ExitButton();
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(MainMenuViewTest, TheMenusSettingsWindowCanBeClosed) {
    menu->OpenSettings();
    PopupView* popup = Opened(MainMenuView::K_ID_POPUP_MAIN);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->_textTitle->GetText(), "Settings");
    EXPECT_FLOAT_EQ(BodyHeight(popup), 250.0f);
    ASSERT_EQ(ButtonLabels(popup), (std::vector<std::string>{"Close"}));

    Press(popup->_buttons[0]);
    EXPECT_FALSE(popup->GetNode()->ActiveSelf());

    // The next opening adds its button again: the window is never left without a way out.
    menu->OpenSettings();
    // The same pointer shows that the window is reused, and the single body child below shows that
    // its content was not pushed a second time.
    EXPECT_EQ(Opened(MainMenuView::K_ID_POPUP_MAIN), popup);
    EXPECT_EQ(ButtonLabels(popup), (std::vector<std::string>{"Close"}));
    EXPECT_EQ(popup->_bodyRoot->ChildCount(), 1u);
}

TEST_F(MainMenuViewTest, TheInGameSettingsLeadBackToTheMenu) {
    menu->PlayButton();
    menu->OpenSettingsInGame();
    PopupView* popup = Opened(MainMenuView::K_ID_POPUP_GAME);
    ASSERT_NE(popup, nullptr);
    // The two settings differ in height and buttons, so their ids must lead to separate windows.
    EXPECT_NE(popup, Opened(MainMenuView::K_ID_POPUP_MAIN));
    EXPECT_FLOAT_EQ(BodyHeight(popup), 300.0f);
    ASSERT_EQ(ButtonLabels(popup), (std::vector<std::string>{"Close", "Main Menu"}));

    // The match is not thrown away on one tap: the player is asked, and staying changes nothing.
    for (const char* answer : {"Keep playing", "Leave"}) {
        // Staying goes first because leaving ends the match. The second round opens the settings
        // again, since the first press closed them, and its check for zero stops also proves that
        // staying left the match alone.
        SCOPED_TRACE(answer);
        if (std::string(answer) == "Leave") {
            menu->OpenSettingsInGame();
            ASSERT_EQ(Opened(MainMenuView::K_ID_POPUP_GAME), popup);
        }
        Press(popup->_buttons[1]);
        EXPECT_FALSE(popup->GetNode()->ActiveSelf());
        PopupView* question = Opened(MainMenuView::K_ID_POPUP_LEAVE);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->_textTitle->GetText(), "Leave the match?");
        ASSERT_EQ(ButtonLabels(question), (std::vector<std::string>{"Leave", "Keep playing"}));
        EXPECT_FALSE(menu->mainMenuPanel->ActiveSelf());
        EXPECT_EQ(match->stoppedEarly, 0);
        // The question has Leave in slot 0 and Keep playing in slot 1, the reverse of the order in
        // which the answers are tried.
        Press(question->_buttons[std::string(answer) == "Leave" ? 0 : 1]);
        EXPECT_FALSE(question->GetNode()->ActiveSelf());
    }
    EXPECT_TRUE(menu->mainMenuPanel->ActiveSelf());
    // A lower bound: stopping the match more than once on the way back still passes.
    EXPECT_GE(match->stoppedEarly, 1);
}

}  // namespace
