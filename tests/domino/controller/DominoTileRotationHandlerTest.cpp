/*
 * Steps simulated frames over a rotation handler on a bare node to separate what changes at once
 * from what follows later. SetRotation stores and announces a new facing immediately, while a
 * recurring check in the handler starts the tween that turns the picture. Turns are therefore
 * counted by watching the number of running tweens from frame to frame. Each test begins facing Up
 * with nothing heard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "domino/controller/tile/DominoTileRotationHandler.h"
#include "domino/model/DominoTileModel.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "support/GameFixture.h"

namespace {

using VornTemplates::Domino::Controller::DominoTileRotationHandler;
using VornTemplates::Domino::Model::DominoTileModel;
using VornTemplates::Domino::Model::TileFacing;

class Host : public Engine::Component {};

class DominoTileRotationHandlerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A 0.2 s turn, plus the wait for the check, fits into the 0.5 s windows below, so the
        // angle has settled when it is read.
        model.TimeRotation = 0.2f;
        node = Engine::Node::Create("Tile");
        node->AddComponent<Host>();
        handler.AddListener([this](TileFacing facing) { heard.push_back(facing); });
        handler.Init(node, &model);
        heard.clear();  // the announcement of the first facing
    }

    // Steps frames for `seconds` and counts the turns started meanwhile.
    int TurnsStartedWithin(double seconds) {
        int started = 0;
        std::size_t running = Engine::Tween::RunningCount();
        const double end = clock.Now() + seconds;
        while (clock.Now() < end) {
            StepFrame();
            const std::size_t now = Engine::Tween::RunningCount();
            // Only a rise counts; a fall is a turn ending. A start and an end in the same frame
            // would cancel out, so turns must not overlap here.
            if (now > running) {
                started += static_cast<int>(now - running);
            }
            running = now;
        }
        return started;
    }

    float AngleZ() const { return node->EulerAngles().z; }

    // Declared before the handler, which keeps working on it after Init, so it is destroyed later
    // than the handler.
    DominoTileModel model;
    Engine::Node* node = nullptr;
    DominoTileRotationHandler handler;
    std::vector<TileFacing> heard;
};

TEST_F(DominoTileRotationHandlerTest, ATileNeverTurnedStartsNoTurn) {
    EXPECT_EQ(TurnsStartedWithin(0.5), 0);
    EXPECT_EQ(handler.Rotation, TileFacing::Up);
}

TEST_F(DominoTileRotationHandlerTest, OneTurnPerRealChangeOfFacing) {
    handler.SetRotation(TileFacing::Right);
    EXPECT_EQ(handler.Rotation, TileFacing::Right);  // at once, before the picture turns
    EXPECT_EQ(heard, std::vector<TileFacing>{TileFacing::Right});
    EXPECT_EQ(TurnsStartedWithin(0.12), 1);  // picked up by the next check
    EXPECT_EQ(TurnsStartedWithin(0.5), 0);   // the check keeps aiming at -90 without turning again
    // The turn to -90 reads back as 270.
    EXPECT_NEAR(AngleZ(), 270.0f, 1e-3f);

    handler.SetRotation(TileFacing::Right);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(TurnsStartedWithin(0.5), 0);

    handler.SetRotation(TileFacing::Down);
    EXPECT_EQ(TurnsStartedWithin(0.5), 1);
    EXPECT_NEAR(AngleZ(), 180.0f, 1e-3f);
    EXPECT_EQ(heard, (std::vector<TileFacing>{TileFacing::Right, TileFacing::Down}));
}

TEST_F(DominoTileRotationHandlerTest, TurnedAndBackBeforeTheCheckStartsNothing) {
    StepFrame();  // past the check that ran at set-up
    handler.SetRotation(TileFacing::Right);
    handler.SetRotation(TileFacing::Up);
    EXPECT_EQ(heard, (std::vector<TileFacing>{TileFacing::Right, TileFacing::Up}));
    EXPECT_EQ(TurnsStartedWithin(0.5), 0);
    EXPECT_NEAR(AngleZ(), 0.0f, 1e-3f);
}

TEST_F(DominoTileRotationHandlerTest, ResetTurnsALeftFacingTileBackUp) {
    handler.SetRotation(TileFacing::Left);
    TurnsStartedWithin(0.5);
    EXPECT_NEAR(AngleZ(), 90.0f, 1e-3f);
    heard.clear();

    handler.ResetRotation();
    EXPECT_EQ(heard, std::vector<TileFacing>{TileFacing::Up});
    EXPECT_EQ(TurnsStartedWithin(0.5), 1);
    // Returning from 90 may stop slightly below zero and read as about 359.999, so the distance to
    // the nearer full circle is compared.
    EXPECT_NEAR(std::min(AngleZ(), 360.0f - AngleZ()), 0.0f, 1e-3f);
}

}  // namespace
