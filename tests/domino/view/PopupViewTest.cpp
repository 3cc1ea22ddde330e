/*
 * Covers how popups are requested, filled, opened, closed and used again. A small component awaits
 * the handler inside a routine and keeps what it receives, so windows reach the tests over the
 * same path as in the game. The tests then chain buttons and body content onto the window, open
 * it, step past the animation, and look at slots, child counts and log lines. Slots are filled
 * before opening and emptied by closing, and most of the checks rest on that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuViewFixture.h"
#include "domino/controller/DependencyCache.h"
#include "domino/view/general/popup/PopupView.h"
#include "domino/view/general/popup/PopupsViewHandler.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace VornTemplates::Domino::View;
using Engine::Node;
using VornTemplates::Domino::Controller::DependencyCache;

// Waits for a request inside a routine, the way the game's callers do.
class Requester : public Engine::Component {
public:
    void Request(IPopupHandler* handler, int id) { StartRoutine(Await(handler, id)); }
    std::vector<IPopup*> delivered;

private:
    Engine::Routine Await(IPopupHandler* handler, int id) {
        IPopup* popup = co_await handler->RequestPopupAsync(id);
        // A failed request is stored as well, as a null entry, so a test can tell a refusal from
        // an answer that has not come.
        delivered.push_back(popup);
    }
};

class PopupViewTest : public MenuViewFixture {
protected:
    void SetUp() override {
        MenuViewFixture::SetUp();
        handler = Node::Create("Popups")->AddComponent<PopupsViewHandler>();
        handler->_popupAssetRef = PopupTemplate();
        requester = Node::Create("Requester")->AddComponent<Requester>();
    }

    // Takes the latest delivery, so the handler must have answered within three frames. The list
    // may not be empty when it is read.
    PopupView* Request(int id) {
        requester->Request(handler, id);
        StepFrames(3);
        return dynamic_cast<PopupView*>(requester->delivered.back());
    }

    static int ActiveSlots(const PopupView* popup) {
        return static_cast<int>(std::count_if(popup->_buttons.begin(), popup->_buttons.end(),
                                              [](auto* slot) { return slot->GetNode()->ActiveSelf(); }));
    }

    int LinesStartingWith(const std::string& prefix) const {
        const auto lines = LogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // Finds the text anywhere in a line, so whatever the log puts in front of it does not
            // matter.
            return line.find(prefix) != std::string::npos;
        }));
    }

    PopupsViewHandler* handler = nullptr;
    Requester* requester = nullptr;
};

TEST_F(PopupViewTest, EachIdKeepsItsOwnWindow) {
    EXPECT_EQ(DependencyCache::PopupHandler(), handler);
    PopupView* endOfMatch = Request(3);
    ASSERT_NE(endOfMatch, nullptr);
    // Asking again for id 3 gives the same window, even after which id 1 gets one of its own.
    EXPECT_EQ(Request(3), endOfMatch);
    PopupView* settings = Request(1);
    EXPECT_NE(settings, endOfMatch);
    EXPECT_EQ(Request(1), settings);
}

TEST_F(PopupViewTest, ATemplateWithoutAWindowFailsTheRequest) {
    // The template builds a plain node without a popup component, so there is no window to hand
    // over. The awaiting routine must still resume, with null, and not wait forever.
    handler->_popupAssetRef = {"Broken", [](Node* parent) { return Node::Create("Broken", parent); }};
    requester->Request(handler, 3);
    StepFrames(3);
    ASSERT_EQ(requester->delivered.size(), 1u);
    EXPECT_EQ(requester->delivered.front(), nullptr);
}

TEST_F(PopupViewTest, NoButtonIsAddedOnceTheWindowIsOpen) {
    PopupView* popup = Request(3);
    popup->SetTitle("Victory!").Open();
    StepSeconds(kPopupAnimation);
    ASSERT_TRUE(popup->IsOpened());
    // Both calls come after the opening has finished, so they are ignored: no slot lights up and
    // no line is logged.
    popup->AddCloseButton([] {}).AddButtonFunction([] {}, "Again");
    EXPECT_EQ(ActiveSlots(popup), 0);
    EXPECT_EQ(LinesStartingWith("UIPopup:: Adding button"), 0);
}

TEST_F(PopupViewTest, ClosingClearsEverySlot) {
    PopupView* popup = Request(3);
    popup->AddCloseButton([] {}).AddButtonFunction([] {}, "Again").Open();
    EXPECT_EQ(ActiveSlots(popup), 2);
    // The close button carries two actions, closing the window and running the callback, while the
    // plain button carries one.
    EXPECT_EQ(LinesStartingWith("UIPopup:: Adding button with 2 actions."), 1);
    EXPECT_EQ(LinesStartingWith("UIPopup:: Adding button with 1 actions."), 1);
    StepSeconds(kPopupAnimation);

    popup->Close(false);
    StepSeconds(kPopupAnimation);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_FALSE(popup->GetNode()->ActiveSelf());
    EXPECT_EQ(ActiveSlots(popup), 0);
    for (AnimatedButtonView* slot : popup->_buttons) {
        // Listeners must go along with the slot, or a button of the next use would also run the
        // actions of this one.
        EXPECT_EQ(slot->OnClick().ListenerCount(), 0u);
    }
    // Once per slot, used or not.
    EXPECT_EQ(LinesStartingWith("Disable Button Slot"), 3);
    EXPECT_EQ(LinesStartingWith("UIPopup::Close Popup"), 1);
}

TEST_F(PopupViewTest, TheCloseButtonClosesTheWindowAndThenActs) {
    PopupView* popup = Request(3);
    int newMatches = 0;
    popup->AddCloseButton([&] { ++newMatches; }).Open();
    StepSeconds(kPopupAnimation);
    // The window has to be fully open by now, since the click is aimed at the button's place on
    // the screen.
    Click(popup->_buttons[0]->GetNode());
    StepSeconds(kButtonDelay);
    // The callback has run once the button's delay is over, while the window gets its closing time
    // afterwards.
    EXPECT_EQ(newMatches, 1);
    StepSeconds(kPopupAnimation);
    EXPECT_FALSE(popup->GetNode()->ActiveSelf());
}

// A window closed at once while it was still opening must not come back as open: it would refuse
// the buttons of its next use and leave the player without a way out.
TEST_F(PopupViewTest, AnImmediateCloseDuringTheOpeningLeavesItClosed) {
    PopupView* popup = Request(2);
    popup->AddCloseButton().Open();
    // Well inside the 0.85 s opening, so the animation is still running when the close arrives.
    StepSeconds(0.2);
    popup->Close(true);
    StepFrame();
    EXPECT_FALSE(popup->_popupRoot->ActiveSelf());
    // Steps past the moment at which the interrupted opening would have finished, to show that it
    // no longer marks the window as open.
    StepSeconds(kPopupAnimation);
    EXPECT_FALSE(popup->IsOpened());
    popup->AddCloseButton();
    // A slot can be filled again, which an open window would refuse.
    EXPECT_EQ(ActiveSlots(popup), 1);
}

TEST_F(PopupViewTest, BodyContentIsPushedOncePerTemplate) {
    PopupView* popup = Request(1);
    const Engine::Template body{"SettingsBody", [](Node* parent) {
                                    return MakeRect("SettingsBody", {800.0f, 100.0f}, parent);
                                }};
    // Both pushes use the same template, so the second is dropped along with its height: one child
    // remains at 250, not 300. The width of 800 is left as the template made it.
    popup->PushBodyPrefab(body, 250.0f).PushBodyPrefab(body, 300.0f);
    ASSERT_EQ(popup->_bodyRoot->ChildCount(), 1u);
    const auto* rect = popup->_bodyRoot->Child(0)->GetComponent<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->Size().y, 250.0f);
    EXPECT_FLOAT_EQ(rect->Size().x, 800.0f);
}

// A window asked for more buttons than its template has gets an extra one, which goes again with
// the close that ends its use, so repeated use does not pile up old buttons.
TEST_F(PopupViewTest, AnExtraButtonLastsOneUse) {
    PopupView* popup = Request(3);
    // Three buttons fill the template's slots and the fourth needs an extra one, so the notice is
    // logged once and the column grows from three children to four.
    for (int i = 0; i < 4; ++i) {
        popup->AddButtonFunction([] {}, "B" + std::to_string(i));
    }
    EXPECT_EQ(LinesStartingWith("Maximum number of buttons reached"), 1);
    Node* column = popup->_buttons[0]->GetNode()->Parent();
    EXPECT_EQ(column->ChildCount(), 4u);
    popup->Open();
    StepSeconds(kPopupAnimation);
    popup->Close(true);
    // Two frames give the extra button's node time to be removed after the immediate close.
    StepFrames(2);
    EXPECT_EQ(column->ChildCount(), 3u);
}

}  // namespace
