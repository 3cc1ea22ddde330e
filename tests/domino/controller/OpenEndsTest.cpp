/*
 * Checks that the points shown for an open-ends total follow the rules the current match holds at
 * the moment of the call. The fixture publishes a recording match controller through the service
 * locator, and the test swaps that controller's rules between calls with the same total, so rules
 * remembered from an earlier call would give a wrong answer.
 */
#include "domino/controller/OpenEnds.h"

#include <gtest/gtest.h>

#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "support/BoardFixture.h"
#include "support/doubles/RecordingDominoController.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;

class OpenEndsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        match = Engine::Node::Create("Match")->AddComponent<RecordingDominoController>();
        Model::ServiceLocator::Instance().Set<Controller::IDominoController>(match);
    }
    RecordingDominoController* match = nullptr;
};

// The line above the hand says what a move would score; it scores as the match's rules do.
TEST_F(OpenEndsTest, ThePreviewScoresAMoveByTheRulesOfTheMatch) {
    struct Case {
        int total;
        int allFives;
        int fivesAndThrees;
    };
    // Under all fives a multiple of five scores itself and other totals score 0. Under fives and
    // threes a total scores how often 5 goes into it exactly plus how often 3 does: 15 gives 3 + 5
    // = 8, 10 gives 2, 9 gives 3, and 11 gives 0.
    const Case cases[] = {
        {15, 15, 8}, {6, 0, 2}, {10, 10, 2}, {9, 0, 3}, {12, 0, 4}, {5, 5, 1}, {11, 0, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        match->rules = Model::Rules::For(Model::Variant::AllFives);
        EXPECT_EQ(Controller::OpenEnds::Points(c.total), c.allFives);
        match->rules = Model::Rules::For(Model::Variant::FivesAndThrees);
        EXPECT_EQ(Controller::OpenEnds::Points(c.total), c.fivesAndThrees);
        match->rules = Model::Rules::For(Model::Variant::Block);
        EXPECT_EQ(Controller::OpenEnds::Points(c.total), 0);
    }
}

}  // namespace
