/*
 * Tests how passing the turn drives the other services. Recording doubles for the turn display,
 * tile collection, boneyard panel, hint and computer player are registered in the service locator,
 * and the controller under test finds them there. All of them write to one journal, so a test can
 * compare the order of calls across services as a single list.
 */
#include "domino/controller/TurnController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domino/model/ServiceLocator.h"
#include "support/GameFixture.h"
#include "support/doubles/CallJournal.h"
#include "support/doubles/RecordingAIController.h"
#include "support/doubles/RecordingBoneyardView.h"
#include "support/doubles/RecordingMovementAssistant.h"
#include "support/doubles/RecordingTileCollection.h"
#include "support/doubles/RecordingTurnControllerView.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::TurnController;
using Model::Owner;
using Model::ServiceLocator;

class TurnControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        turnView.journal = &calls;
        tiles.journal = &calls;
        boneyard.journal = &calls;
        assistant.journal = &calls;
        opponent.journal = &calls;
        ServiceLocator& services = ServiceLocator::Instance();
        services.Set<View::ITurnControllerView>(&turnView);
        services.Set<Controller::ITileCollection>(&tiles);
        services.Set<View::IBoneyardView>(&boneyard);
        services.Set<View::IMovementAssistant>(&assistant);
        services.Set<Controller::IAIController>(&opponent);
    }

    CallJournal calls;
    RecordingTurnControllerView turnView;
    RecordingTileCollection tiles;
    RecordingBoneyardView boneyard;
    RecordingMovementAssistant assistant;
    RecordingAIController opponent;
    // Built with the fixture, before SetUp registers anything, so the tests pass only if services
    // are looked up when a turn is passed and not in the constructor.
    TurnController turns;
};

TEST_F(TurnControllerTest, NobodysTurnBeforeTheFirst) {
    // Compares the raw value because 0 is neither player; the table in the next test passes the
    // same value as an owner.
    EXPECT_EQ(static_cast<int>(turns.CurrentTurn()), 0);
}

// The computer's move starts only after the display and the hint have been told.
TEST_F(TurnControllerTest, PassingTheTurnCallsTheServicesInOrder) {
    enum class Op { SetInitTurn, ReportMovementDone };
    struct Case {
        const char* name;
        Op op;
        Owner owner;
        Owner expectedTurn;
        std::vector<std::string> expectedCalls;
    };
    const std::vector<std::string> humanTurn = {"TurnView.SetTurn(1)", "TileCollection.HaveTileToMakePlay(1)",
                                                "MovementAssistant.Hide",
                                                "MovementAssistant.StartAssistantTimer"};
    // No check for a playable tile is expected here; that question is asked only when the turn
    // goes to the human.
    const std::vector<std::string> computerTurn = {"TurnView.SetTurn(2)", "MovementAssistant.Hide",
                                                   "AI.StartMoveLogic"};
    const Case cases[] = {
        {"human opens", Op::SetInitTurn, Owner::Player1, Owner::Player1, humanTurn},
        {"computer opens", Op::SetInitTurn, Owner::Player2, Owner::Player2, computerTurn},
        {"after the human's move", Op::ReportMovementDone, Owner::Player1, Owner::Player2, computerTurn},
        {"after the computer's move", Op::ReportMovementDone, Owner::Player2, Owner::Player1, humanTurn},
        {"no owner opens as the human", Op::SetInitTurn, static_cast<Owner>(0), Owner::Player1, humanTurn},
    };
    // One controller runs through all rows, so its state carries over. The third row reports
    // Player1's move while the turn is already Player2's, and it must still end at Player2: the
    // next turn follows from the reported owner, not from flipping the current one.
    for (const Case& c : cases) {
        calls.clear();
        if (c.op == Op::SetInitTurn) {
            turns.SetInitTurn(c.owner);
        } else {
            turns.ReportMovementDone(c.owner);
        }
        EXPECT_EQ(turns.CurrentTurn(), c.expectedTurn) << c.name;
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
    }
}

// Only a human who cannot lay anything is sent to the boneyard, whether or not it still holds tiles.
TEST_F(TurnControllerTest, OpensTheBoneyardPanelForABlockedHuman) {
    struct Case {
        Owner owner;
        bool canPlay;
        int opened;
    };
    const Case cases[] = {
        {Owner::Player1, true, 0},
        {Owner::Player1, false, 1},
        {Owner::Player2, false, 0},
    };
    for (const Case& c : cases) {
        boneyard.opened = 0;
        // Both players get the same answer, so in the last row it is the owner alone that keeps
        // the panel shut.
        tiles.player1CanPlay = c.canPlay;
        tiles.player2CanPlay = c.canPlay;
        turns.SetTurn(c.owner);
        EXPECT_EQ(boneyard.opened, c.opened) << static_cast<int>(c.owner) << " canPlay " << c.canPlay;
    }
    // The double's boneyard is empty, so the panel was opened with nothing to draw.
    EXPECT_EQ(tiles.BoneyardCount(), 0);
}

TEST_F(TurnControllerTest, TheBoneyardOpensBeforeTheHintWaits) {
    tiles.player1CanPlay = false;
    // Reporting Player2's move gives Player1 the turn. With no tile to lay, the panel opens
    // between the check and the hint calls, which still follow.
    turns.ReportMovementDone(Owner::Player2);
    const std::vector<std::string> expected = {"TurnView.SetTurn(1)", "TileCollection.HaveTileToMakePlay(1)",
                                               "BoneyardView.Open", "MovementAssistant.Hide",
                                               "MovementAssistant.StartAssistantTimer"};
    EXPECT_EQ(calls, expected);
}

TEST_F(TurnControllerTest, GoesOnWithoutTheServicesItCannotFind) {
    ServiceLocator& services = ServiceLocator::Instance();
    services.Remove<View::ITurnControllerView>();
    services.Remove<Controller::ITileCollection>();
    services.Remove<View::IBoneyardView>();
    services.Remove<View::IMovementAssistant>();
    services.Remove<Controller::IAIController>();
    // Passing the turn to the computer would call the display, the hint and the move logic, none
    // of which is registered now; the turn must change all the same.
    turns.ReportMovementDone(Owner::Player1);
    EXPECT_EQ(turns.CurrentTurn(), Owner::Player2);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
