#include "domino/controller/TimerController.h"

#include <gtest/gtest.h>

#include <string>

#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "support/GameFixture.h"
#include "support/doubles/RecordingDominoController.h"
#include "support/doubles/RecordingTimerView.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::TimerController;
using Engine::Node;
using Model::ServiceLocator;

constexpr double kStep = 0.1;

class TimerControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        match = Node::Create("Match")->AddComponent<RecordingDominoController>();
        ServiceLocator::Instance().Set<Controller::IDominoController>(match);
        ServiceLocator::Instance().Set<View::ITimerView>(&view);
        timer = Node::Create("Timer")->AddComponent<TimerController>();
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }

    RecordingTimerView view;
    RecordingDominoController* match = nullptr;
    TimerController* timer = nullptr;
};

TEST_F(TimerControllerTest, RegistersAsTheGameTimer) {
    EXPECT_EQ(ServiceLocator::Instance().Get<Controller::ITimer>(), timer);
}

// The text is read straight off the remaining seconds, so set them exactly with no countdown running.
TEST_F(TimerControllerTest, ShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {299.0f, "4:59"}, {65.0f, "1:05"},    {0.0f, "0:00"}, {259.0f, "4:19"}, {244.0f, "4:04"},
        {59.5f, "0:59"},  {3665.0f, "61:05"},  // an hour or more still counts whole minutes
        {-101.0f, "0:00"},                     // time taken below zero has simply run out
    };
    for (const Case& c : cases) {
        timer->StopTimer();
        timer->SumTime(c.seconds);
        EXPECT_EQ(timer->GetStringTime(), c.text) << c.seconds;
        EXPECT_EQ(view.Text(), c.text) << c.seconds;
    }
}

TEST_F(TimerControllerTest, RunsDownAndReportsTheEndOnce) {
    timer->StartTimer(300.0f);
    EXPECT_EQ(view.Text(), "4:59");  // the first second goes at once

    Run(64.5);
    EXPECT_EQ(view.Text(), "3:55");

    Run(235.0);  // 299.5 s in: the last second is showing
    EXPECT_EQ(view.Text(), "0:00");
    EXPECT_EQ(match->gameTimeEnds, 0);

    Run(1.0);
    EXPECT_EQ(view.Text(), "0");
    EXPECT_EQ(match->gameTimeEnds, 1);

    Run(10.0);
    EXPECT_EQ(match->gameTimeEnds, 1);
    EXPECT_EQ(runtime->Routines().RunningCount(), 0u);
}

TEST_F(TimerControllerTest, PauseHoldsTheTimeAndResumesFromIt) {
    timer->StartTimer(300.0f);
    Run(2.5);
    ASSERT_EQ(timer->GetStringTime(), "4:57");

    timer->Pause(true);
    EXPECT_TRUE(timer->IsTimerPaused());
    Run(30.0);
    EXPECT_EQ(timer->GetStringTime(), "4:57");

    timer->Pause(false);
    Run(1.0);
    EXPECT_EQ(timer->GetStringTime(), "4:56");
}

TEST_F(TimerControllerTest, ASecondStartReplacesTheRunningCountdownWithAFullOne) {
    timer->StartTimer(300.0f);
    Run(100.5);
    ASSERT_EQ(view.Text(), "3:19");

    timer->StartTimer(300.0f);
    EXPECT_EQ(view.Text(), "4:59");
    EXPECT_EQ(runtime->Routines().RunningCount(), 1u);

    Run(299.5);  // the first countdown would have ended long ago
    EXPECT_EQ(view.Text(), "0:00");
    EXPECT_EQ(match->gameTimeEnds, 0);
    Run(1.0);
    EXPECT_EQ(match->gameTimeEnds, 1);
}

TEST_F(TimerControllerTest, StopShowsZeroAndAFullBarAndNeverEnds) {
    timer->StartTimer(300.0f);
    Run(3.5);
    view.fill = 0.5f;

    timer->StopTimer();
    EXPECT_EQ(view.Text(), "0");
    EXPECT_FLOAT_EQ(view.fill, 1.0f);

    Run(400.0);
    EXPECT_EQ(view.Text(), "0");
    EXPECT_EQ(match->gameTimeEnds, 0);
}

TEST_F(TimerControllerTest, SumTimeMovesTheCounterButNotTheLength) {
    StepFrame(kStep);  // the bar moves by a share of the last frame
    timer->StartTimer(300.0f);
    timer->SumTime(30.0f);  // beyond the length: the bar heads past full
    EXPECT_EQ(view.Text(), "5:29");
    EXPECT_GT(view.fill, 1.0f);

    timer->SumTime(-400.0f);  // pushed below zero: the game ends at the next step
    EXPECT_EQ(match->gameTimeEnds, 0);
    Run(1.0);
    EXPECT_EQ(match->gameTimeEnds, 1);
}

// The bar is read beside the text: it shows the share of time left at every second, and is empty
// when the text reaches the last second.
TEST_F(TimerControllerTest, TheBarShowsTheShareOfTimeLeftInStepWithTheText) {
    timer->StartTimer(300.0f);
    EXPECT_NEAR(view.fill, 299.0f / 300.0f, 1e-5f);
    Run(149.5);
    EXPECT_EQ(view.Text(), "2:30");
    EXPECT_NEAR(view.fill, 0.5f, 1e-5f);
    Run(150.0);
    EXPECT_EQ(view.Text(), "0:00");
    EXPECT_NEAR(view.fill, 0.0f, 1e-5f);
}

TEST_F(TimerControllerTest, RunsOnTheMatchControllersHostAndStandsWhenItIsInactive) {
    timer->StartTimer(300.0f);
    match->GetNode()->SetActive(false);
    Run(5.0);
    EXPECT_EQ(view.Text(), "4:59");
}

TEST_F(TimerControllerTest, RunsOnItselfWithoutAHostAndStopsWhenDestroyed) {
    match->host = nullptr;
    timer->StartTimer(300.0f);
    Run(1.5);
    EXPECT_EQ(view.Text(), "4:58");

    match->host = match;
    timer->StartTimer(300.0f);
    Node::Destroy(timer->GetNode());
    Run(5.0);  // the countdown on the match's host must not call into the destroyed timer
    EXPECT_EQ(runtime->Routines().RunningCount(), 0u);
    EXPECT_EQ(view.Text(), "4:59");
}

}  // namespace
