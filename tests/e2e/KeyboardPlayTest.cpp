#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileUIDragging.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/KeyboardPlayView.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Text.h"
#include "support/KeyboardSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

namespace View = VornTemplates::Domino::View;
namespace Controller = VornTemplates::Domino::Controller;
using Engine::KeyCode::DownArrow;
using Engine::KeyCode::Escape;
using Engine::KeyCode::LeftArrow;
using Engine::KeyCode::Return;
using Engine::KeyCode::RightArrow;
using Engine::KeyCode::Space;
using Engine::KeyCode::Tab;
using VornTemplates::Domino::Model::Owner;

// The game played from the keyboard alone: every press below goes through the engine's keyboard, and
// no pointer event is made after the scene is loaded.
class KeyboardPlayTest : public KeyboardSceneFixture {
protected:
    static Engine::KeyboardNavigator* Navigator() {
        return Engine::Node::Find("KeyboardFocus")->GetComponent<Engine::KeyboardNavigator>();
    }
    static View::KeyboardPlayView* Table() {
        return Engine::Node::Find("Canvas")->GetComponent<View::KeyboardPlayView>();
    }
    static std::string FocusedLabel() {
        Engine::Selectable* focused = Navigator()->Focused();
        auto* button = dynamic_cast<View::AnimatedButtonView*>(focused);
        return button != nullptr && button->_text != nullptr ? button->_text->GetText() : "";
    }
    // Tab until the button reading `label` has the focus; false when a whole round never reaches it.
    bool TabTo(const std::string& label) {
        for (int i = 0; i < 12; ++i) {
            Key(Tab, 0.1);
            if (FocusedLabel() == label) {
                return true;
            }
        }
        return false;
    }
    // Opens the popup's button with the keys and waits for what it does.
    bool Choose(const std::string& label, double settle = 1.5) {
        if (!TabTo(label)) {
            return false;
        }
        Key(Return, settle);
        return true;
    }

    static std::vector<Controller::TileMovementValidation> Places(const View::DominoTileView* view) {
        return view->Drag()->PlacesToJoin();
    }
    // Moves the hand focus with Right until it is on `target`.
    bool FocusOn(const View::DominoTileView* target) {
        for (int i = 0; i < 30 && Table()->FocusedTile() != target; ++i) {
            Key(RightArrow, 0.05);
        }
        return Table()->FocusedTile() == target;
    }
    static bool InHand(Controller::DominoTileWorld* tile) {
        const auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
        return std::find(hand.begin(), hand.end(), tile) != hand.end();
    }
    static View::DominoTileView* PlayableTile() {
        const bool opening = Match()->tilesCollections.MovementsDone().empty();
        for (View::DominoTileView* view : Hands()->PlayerRowLeftToRight()) {
            if (opening || !Places(view).empty()) {
                return view;
            }
        }
        return nullptr;
    }
    static bool GameOver() { return Engine::Node::Find("GameEndBanner") != nullptr; }

    // One turn of the human with keys only: the focus to a tile that fits, a place chosen with Down
    // and shown, Enter; or Space for a draw when nothing fits.
    bool PlayTurnWithKeys() {
        View::DominoTileView* playable = PlayableTile();
        if (playable == nullptr) {
            const std::size_t hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size();
            Key(Space, 0.6);
            return Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size() == hand + 1 || GameOver();
        }
        Controller::DominoTileWorld* tile = playable->TileWorld;
        EXPECT_TRUE(FocusOn(playable));
        if (!Match()->tilesCollections.MovementsDone().empty()) {
            Key(DownArrow, 0.1);
            const auto& chosen = Table()->ChosenPlace();
            EXPECT_TRUE(chosen.has_value());
            if (chosen.has_value()) {
                // The drag's preview: the highlight sits on the board tile the place joins, and the open
                // ends line says what the move scores.
                const Engine::Node* preview = Engine::Node::Find("PreviewTile");
                EXPECT_NEAR(preview->LocalPosition().x, chosen->TileOnBoard->GetNode()->LocalPosition().x,
                            1e-3f);
                EXPECT_NEAR(preview->LocalPosition().y, chosen->TileOnBoard->GetNode()->LocalPosition().y,
                            1e-3f);
                auto* feedback = Engine::Node::Find("PlayFeedback")->GetComponent<View::PlayFeedbackView>();
                EXPECT_NE(feedback->EndsText().find(" > "), std::string::npos) << feedback->EndsText();
            }
        }
        Key(Return, 1.0);
        return !InHand(tile);
    }
};

TEST_F(KeyboardPlayTest, AWholeGameIsPlayedWithKeysAlone) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0)) << "the menu's Play button is reached with Tab";
    ASSERT_EQ(Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size(), 7u) << "a match was dealt";

    int humanMoves = 0;
    for (int turn = 0; turn < 60 && !GameOver(); ++turn) {
        if (!WaitForHumanTurn(15.0)) {
            break;
        }
        if (GameOver()) {
            break;
        }
        const std::size_t laid = Match()->tilesCollections.MovementsDone().size();
        ASSERT_TRUE(PlayTurnWithKeys()) << "turn " << turn;
        humanMoves += Match()->tilesCollections.MovementsDone().size() > laid ? 1 : 0;
        StepSeconds(0.5, kFrame);
    }
    EXPECT_TRUE(GameOver()) << "the game reached its end";
    EXPECT_GE(humanMoves, 3);
}

TEST_F(KeyboardPlayTest, EscapeOpensTheMenuAndItsWindowsAnswerTabAndEnter) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0));
    Key(Escape, 1.5);
    View::PopupView* settings = OpenPopup();
    ASSERT_NE(settings, nullptr) << "Escape opens the in-game menu";
    EXPECT_TRUE(Controller::DependencyCache::Timer()->IsTimerPaused()) << "as the Menu button does";

    // The leave question, then back to the table.
    ASSERT_TRUE(Choose("Main Menu"));
    View::PopupView* question = OpenPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(PopupButton(question, "Keep playing"), nullptr);
    ASSERT_TRUE(Choose("Keep playing"));
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(Table()->HasKeys()) << "the table has the keys again";

    // And away to the main menu.
    Key(Escape, 1.5);
    ASSERT_TRUE(Choose("Main Menu"));
    ASSERT_TRUE(Choose("Leave"));
    EXPECT_NE(Engine::Node::Find("MainMenu"), nullptr);
    EXPECT_FALSE(Table()->HasKeys());
}

TEST_F(KeyboardPlayTest, TheEndOfMatchWindowPlaysAgainFromTheKeys) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0));
    Match()->Score().AddPoints(Owner::Player1, 101);
    ASSERT_TRUE(PlayTurnWithKeys());
    StepSeconds(1.0, kFrame);
    ASSERT_NE(OpenPopup(), nullptr) << "the match is won";
    ASSERT_TRUE(Choose("Play again", 2.5));
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(Match()->tilesCollections.MovementsDone().empty()) << "a new match";
    EXPECT_EQ(Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size(), 7u);
}

TEST_F(KeyboardPlayTest, SpaceDrawsFromTheBoneyardOnlyWhenATapCould) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0));
    // The double six opens; the computer's one fit leaves the human nothing that
    // takes a 5 or a 6, and the boneyard holds none either.
    SetPosition({{6, 6}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}},
                {{6, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}, {{0, 2}, {0, 3}, {0, 4}, {1, 1}});
    // The hand as the match holds it, asked afresh each time.
    const auto handSize = [] { return Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size(); };
    const std::size_t dealt = handSize();
    ASSERT_NE(PlayableTile(), nullptr);
    // The panel is shut while a tile fits: no tap reaches it, and Space takes nothing.
    Key(Space, 0.6);
    EXPECT_EQ(handSize(), dealt);
    // Even with the panel forced in, the match takes no draw while a tile fits.
    Controller::DependencyCache::BoneyardView()->Open();
    StepSeconds(1.5, kFrame);
    Key(Space, 0.6);
    EXPECT_EQ(handSize(), dealt);
    Controller::DependencyCache::BoneyardView()->Close();
    StepSeconds(1.0, kFrame);

    View::DominoTileView* doubleSix = nullptr;
    for (View::DominoTileView* view : Hands()->PlayerRowLeftToRight()) {
        if (view->TileWorld->Model.UpValue + view->TileWorld->Model.DownValue == 12) {
            doubleSix = view;
        }
    }
    ASSERT_NE(doubleSix, nullptr);
    ASSERT_TRUE(FocusOn(doubleSix));
    Key(Return, 1.0);
    ASSERT_FALSE(InHand(doubleSix->TileWorld)) << "the double six opened";
    ASSERT_TRUE(WaitForHumanTurn());
    ASSERT_EQ(PlayableTile(), nullptr);
    const std::size_t before = handSize();
    // The panel in, as the turn opens it for a player with nothing to lay: Space takes a tile.
    StepSeconds(1.5, kFrame);
    Key(Space, 0.6);
    EXPECT_EQ(handSize(), before + 1);
}

// Down (and Enter) with no tile focused start from the first tile that fits; Enter with nothing in the
// hand that fits draws from the boneyard.
TEST_F(KeyboardPlayTest, KeysStartFromTheFirstTileThatFitsAndEnterDrawsWhenNoneDoes) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0));
    // The double six opens and the computer's only fit, 6|5, leaves 5|4 as the human's only fit; after
    // it the computer draws to 0|4, and nothing of the human's takes a 6 or a 0.
    SetPosition({{6, 6}, {1, 2}, {1, 3}, {5, 4}, {2, 3}, {2, 4}, {3, 4}}, {{6, 5}, {5, 1}, {5, 2}, {5, 3}},
                {{0, 2}, {0, 3}, {0, 4}, {1, 1}});
    Key(Return, 0.3);
    ASSERT_NE(Table()->FocusedTile(), nullptr) << "Enter with nothing focused focuses, and plays nothing";
    EXPECT_EQ(Match()->tilesCollections.MovementsDone().size(), 0u);
    View::DominoTileView* doubleSix = nullptr;
    for (View::DominoTileView* view : Hands()->PlayerRowLeftToRight()) {
        if (view->TileWorld->Model.UpValue + view->TileWorld->Model.DownValue == 12) {
            doubleSix = view;
        }
    }
    ASSERT_TRUE(FocusOn(doubleSix));
    Key(Return, 1.0);
    ASSERT_TRUE(WaitForHumanTurn());

    // A tap on the table takes the focus away; Down brings it back on the one tile that fits.
    Tap({10.0f, static_cast<float>(Engine::Screen::Height()) * 0.5f}, 0.3);
    ASSERT_EQ(Table()->FocusedTile(), nullptr);
    Key(DownArrow, 0.1);
    const View::DominoTileView* focused = Table()->FocusedTile();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->TileWorld->Model.UpValue + focused->TileWorld->Model.DownValue, 9) << "5|4";
    EXPECT_TRUE(Table()->ChosenPlace().has_value());
    Key(Return, 1.0);
    ASSERT_TRUE(WaitForHumanTurn());

    ASSERT_EQ(PlayableTile(), nullptr) << "nothing fits";
    // The hand as the match holds it, asked afresh each time.
    const auto handSize = [] { return Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size(); };
    const std::size_t before = handSize();
    StepSeconds(1.5, kFrame);
    Key(Return, 0.6);
    EXPECT_EQ(handSize(), before + 1) << "Enter drew from the boneyard";
}

// The same keys typed into a real window under the virtual display, through SDL's event queue, at the
// portrait sizes the game is made for: the focus outlines and the preview are where the player looks.
class KeyboardWindowTest : public KeyboardPlayTest,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SdlKey(SDL_Keycode key, double settle = 0.3) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        StepFrame(kFrame);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
        StepSeconds(settle, kFrame);
    }
};

TEST_P(KeyboardWindowTest, TheFocusAndThePreviewShowInsideTheWindow) {
    const auto [width, height] = GetParam();
    if (!OpenWindow(width, height)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    LoadScene();
    ASSERT_EQ(Engine::Screen::Width(), width);

    // The menu: Tab frames a button inside the window.
    SdlKey(SDLK_TAB, 0.2);
    for (int i = 0; i < 8 && FocusedLabel() != "Play"; ++i) {
        SdlKey(SDLK_TAB, 0.2);
    }
    ASSERT_EQ(FocusedLabel(), "Play");
    const Engine::Node* buttonFrame = Engine::Node::Find("ButtonFocus");
    ASSERT_NE(buttonFrame, nullptr);
    EXPECT_TRUE(InsideWindow(BoxOnScreen(buttonFrame)));
    EXPECT_TRUE(Encloses(BoxOnScreen(buttonFrame), BoxOnScreen(Engine::Node::Find("Play"))));
    EXPECT_GT(
        ScreenPixels::OutlineShare(Shoot("keys_menu_" + std::to_string(width)), BoxOnScreen(buttonFrame)),
        0.8);
    SdlKey(SDLK_RETURN, 2.0);
    ASSERT_EQ(Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size(), 7u);

    // The opening tile, then a tile with a place chosen.
    SdlKey(SDLK_RIGHT, 0.2);
    ASSERT_NE(Table()->FocusedTile(), nullptr);
    Controller::DominoTileWorld* opening = Table()->FocusedTile()->TileWorld;
    SdlKey(SDLK_RETURN, 1.0);
    ASSERT_FALSE(InHand(opening));
    ASSERT_TRUE(WaitForHumanTurn());
    View::DominoTileView* playable = PlayableTile();
    ASSERT_NE(playable, nullptr) << "this deal leaves a tile to play";
    for (int i = 0; i < 12 && Table()->FocusedTile() != playable; ++i) {
        SdlKey(SDLK_RIGHT, 0.05);
    }
    ASSERT_EQ(Table()->FocusedTile(), playable);
    SdlKey(SDLK_DOWN, 0.3);
    ASSERT_TRUE(Table()->ChosenPlace().has_value());

    const Engine::Node* handFrame = Engine::Node::Find("HandFocus");
    ASSERT_NE(handFrame, nullptr) << "the focus outline shows";
    EXPECT_TRUE(InsideWindow(BoxOnScreen(handFrame)));
    EXPECT_TRUE(Encloses(BoxOnScreen(handFrame), BoxOnScreen(playable->GetNode())));
    const Engine::Node* preview = Engine::Node::Find("PreviewTile");
    const Engine::Vector2 at = ScreenOf(preview);
    EXPECT_GT(at.x, 0.0f);
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.x, static_cast<float>(width));
    EXPECT_LT(at.y, static_cast<float>(height));
    const Engine::Vector2 joined = ScreenOf(Table()->ChosenPlace()->TileOnBoard->GetNode());
    EXPECT_NEAR(at.x, joined.x, 1.0f) << "on the board tile the place joins";
    EXPECT_NEAR(at.y, joined.y, 1.0f);
    EXPECT_GT(ScreenPixels::OutlineShare(Shoot("keys_hand_" + std::to_string(width)), BoxOnScreen(handFrame)),
              0.8);

    Controller::DominoTileWorld* chosen = playable->TileWorld;
    SdlKey(SDLK_RETURN, 1.0);
    EXPECT_FALSE(InHand(chosen));
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, KeyboardWindowTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{320, 960}), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
