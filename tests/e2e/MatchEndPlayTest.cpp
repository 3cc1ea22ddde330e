/*
 * Plays started matches to their end along three routes: a score already past the target, a
 * countdown that runs out, and a hand that empties. The fixture loads the scene and starts the
 * match before each test. A test then changes the match through its controller and steps time
 * frame by frame. What follows is read from the popup or banner, the score, the tiles on the table
 * and the computer's hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameSceneFixture.h"

namespace {

namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Owner;

// How a match ends, as the player sees it: the end popup, and a table that keeps still behind it.
class MatchEndPlayTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        LoadScene();
        StartMatch();
    }

    static std::size_t BoardCount() { return Match()->tilesCollections.MovementsDone().size(); }
    static std::size_t ComputerHand() {
        return Match()->tilesCollections.GetPlayerDeck(Owner::Player2).size();
    }
};

TEST_F(MatchEndPlayTest, NothingMovesBehindTheVictoryPopup) {
    // The points go straight into the score, so it is the tile played next that brings the match
    // to its end.
    Match()->Score().AddPoints(Owner::Player1, 101);
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    // The winning tile lands and its points show before the window opens.
    StepSeconds(2.0, kFrame);
    VornTemplates::Domino::View::PopupView* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_textTitle->GetText(), "Victory!");
    // In the HUD's words, on a window the board does not show through.
    EXPECT_EQ(popup->_textDescription->GetText().rfind("You: ", 0), 0u) << popup->_textDescription->GetText();
    // The player's own total is left open, since the tile just played may have added to the 101;
    // the computer never moved, so its 0 is fixed.
    EXPECT_NE(popup->_textDescription->GetText().find("<br>Computer: 0<br>Time played: 0:0"),
              std::string::npos);
    EXPECT_FLOAT_EQ(popup->_popupRoot->GetComponent<Engine::Image>()->GetColor().a, 1.0f);

    StepSeconds(8.0, kFrame);
    // The one tile counted is the player's, so a second would mean the computer had moved during
    // the eight seconds.
    EXPECT_EQ(BoardCount(), 1u) << "the computer played behind the popup";
    EXPECT_EQ(ComputerHand(), 7u);
    EXPECT_NE(Match()->CurrentTurn(), Owner::Player2);
}

TEST_F(MatchEndPlayTest, ARunOutCountdownStopsAComputerThatWasThinking) {
    // The short wait leaves the computer no time to answer; the two checks below prove it has the
    // turn and has not yet played.
    ASSERT_TRUE(PlayToBoard(PlayableHandTile(), 0.3));
    ASSERT_EQ(Match()->CurrentTurn(), Owner::Player2);
    ASSERT_EQ(BoardCount(), 1u);
    const std::size_t hand = ComputerHand();
    // The countdown reaching zero while the computer is still thinking.
    Match()->OnGameTimeEnd();
    StepSeconds(2.5, kFrame);
    ASSERT_NE(OpenPopup(), nullptr);

    StepSeconds(8.0, kFrame);
    EXPECT_EQ(BoardCount(), 1u);
    EXPECT_EQ(ComputerHand(), hand);
}

TEST_F(MatchEndPlayTest, ADominoTurnsTheComputersTilesUpAndSaysWhatItScored) {
    auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
    // The hand is a reference to the live deck, so the loop ends because RemoveTile shortens it;
    // the first tile is the one that stays.
    while (hand.size() > 1) {
        Match()->RemoveTile(Owner::Player1, hand.back());
    }
    // The views need time to follow the shortened deck, as the next line takes the first view for
    // the last tile.
    StepSeconds(1.0, kFrame);
    ASSERT_TRUE(PlayToBoard(Hands()->TilesUIPlayer1Views().front(), 0.3));
    const Engine::Node* banner = Engine::Node::Find("GameEndBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->FindChild("Text")->GetComponent<Engine::Text>()->GetText(), "You: Domino! +35");
    const auto& computer = Hands()->TilesUIPlayer2Views();
    ASSERT_EQ(computer.size(), 7u);
    for (const View::DominoTileView* view : computer) {
        EXPECT_EQ(view->image->OverrideSprite(), view->TileWorld->GetInitSprite())
            << "face up before it flies";
    }
    StepSeconds(10.0, kFrame);
    // The banner's +35 and the score must agree, and the fixed number relies on the same deal in
    // each run.
    EXPECT_EQ(Match()->Score().Points(Owner::Player1), 35);
}

}  // namespace
