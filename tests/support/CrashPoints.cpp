/*
 * Tries a save against a fault at each of its file calls. A healthy run first gives the old state,
 * the new state and the number of calls; each call is then made to fail, and after a fresh arrange
 * to stop a child process, and what is read back must be one of the two states.
 */
#include "support/CrashPoints.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "support/FaultyFileOperations.h"

void ExpectOldOrNewAtEveryCrashPoint(const CrashPointSave& save) {
    save.arrange();
    const std::string oldState = save.read();
    FaultyFileOperations counting;
    ASSERT_TRUE(save.save(counting)) << "the save works on a healthy disk";
    const std::string newState = save.read();
    ASSERT_NE(oldState, newState) << "the save must change something for the test to mean anything";
    const std::size_t calls = counting.Calls();
    ASSERT_GT(calls, 0u);

    for (std::size_t at = 1; at <= calls; ++at) {
        // Calls are numbered from 1 and the journal from 0.
        const std::string call = counting.Journal()[at - 1];
        SCOPED_TRACE("call " + std::to_string(at) + " of " + std::to_string(calls) + ": " + call);

        save.arrange();
        FaultyFileOperations failing(FaultyFileOperations::Fault::FailFromThen, at);
        EXPECT_FALSE(save.save(failing)) << "a save that met a failing call reports it";
        const std::string afterFailure = save.read();
        EXPECT_TRUE(afterFailure == oldState || afterFailure == newState)
            << "after a failure: " << afterFailure;

        // Arranged again because the failed save may already have left the new state.
        save.arrange();
        const std::optional<int> exit = RunInChild(
            [&save, at] {
                FaultyFileOperations stopping(FaultyFileOperations::Fault::Stop, at);
                save.save(stopping);
                ::_exit(1);  // the stop point was never reached
            },
            30.0);
        // Exit code 1 would mean that the save finished without reaching this call.
        EXPECT_EQ(exit, FaultyFileOperations::kStoppedExit);
        const std::string afterStop = save.read();
        EXPECT_TRUE(afterStop == oldState || afterStop == newState) << "after a stop: " << afterStop;
    }
}
