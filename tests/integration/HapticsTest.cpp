/*
 * Checks which vibrations the haptics manager sends, by installing a vibrator that writes each
 * call as text into the fixture's list. A buzz needs three things together: an initialised
 * manager, the saved switch on and a device that can vibrate; the tests take these away in turn.
 * Two further groups test pure helpers, one turning off/on durations into timed pulses and one
 * reading an API level out of an operating system string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/VibrationPattern.h"
#include "engine/platform/Vibrators.h"
#include "integration/ManagerHaptics.h"
#include "integration/ManagerSave.h"
#include "support/ServicesFixture.h"
#include "support/doubles/RecordingVibrator.h"

namespace {

class HapticsTest : public ServicesFixture {
protected:
    // Calls the four feedbacks in a fixed order, which the expected list of the first test relies
    // on.
    static void AllFeedback() {
        ManagerHaptics::VibratePop();
        ManagerHaptics::VibratePeek();
        ManagerHaptics::VibrateNope();
        ManagerHaptics::Vibrate();
    }

    std::vector<std::string> calls;
};

TEST_F(HapticsTest, WithTheSwitchOnEachFeedbackPlaysItsPattern) {
    Engine::Vibrators::Install(std::make_unique<RecordingVibrator>(calls));
    ManagerHaptics::Init();
    ManagerSave::SetBool("haptics", true, true);
    AllFeedback();
    EXPECT_EQ(calls, (std::vector<std::string>{"50", "100", "0,50,0,50 repeat -1", "default"}));
    EXPECT_FALSE(ManagerHaptics::UsesVibrationEffects()) << "not a phone";
}

TEST_F(HapticsTest, NothingBuzzesWithTheSwitchOffWithoutADeviceOrBeforeInit) {
    Engine::Vibrators::Install(std::make_unique<RecordingVibrator>(calls));
    AllFeedback();
    // The switch is now on, so the silence that follows can come only from the missing Init.
    ManagerSave::SetBool("haptics", true, true);
    AllFeedback();
    EXPECT_TRUE(calls.empty()) << "before Init nothing is bound";

    ManagerSave::SetBool("haptics", false, true);
    ManagerHaptics::Init();
    AllFeedback();
    EXPECT_TRUE(calls.empty()) << "a fresh install has the switch off";

    ManagerSave::SetBool("haptics", true, true);
    // The second argument makes this double report that it cannot vibrate. Init is not repeated,
    // so the manager has to notice the replaced device by itself.
    Engine::Vibrators::Install(std::make_unique<RecordingVibrator>(calls, false));
    AllFeedback();
    EXPECT_TRUE(calls.empty()) << "no gamepad that can rumble";
    EXPECT_FALSE(ManagerHaptics::HasVibrator());
}

TEST_F(HapticsTest, WithoutAnInstalledVibratorTheDesktopHasNone) {
    ManagerHaptics::Init();
    ManagerSave::SetBool("haptics", true, true);
    EXPECT_FALSE(ManagerHaptics::HasVibrator());
    // Nothing is compared here: the calls just have to return with no vibrator present.
    AllFeedback();
}

TEST(VibrationPatternTest, PatternsAlternateOffAndOnFromAnOffDuration) {
    using Engine::VibrationPulse;
    EXPECT_EQ(Engine::PulsesOf({0, 50, 0, 50}), (std::vector<VibrationPulse>{{0, 50}, {50, 50}}))
        << "two 50 ms pulses back to back";
    // Starts are measured from the beginning of the pattern: the first pulse runs from 100 to 130,
    // and 200 more off gives 330.
    EXPECT_EQ(Engine::PulsesOf({100, 30, 200, 40}), (std::vector<VibrationPulse>{{100, 30}, {330, 40}}));
    // A lone off duration has no on duration to pair with, so it yields no pulse.
    EXPECT_EQ(Engine::PulsesOf({20}), std::vector<VibrationPulse>{});
    // The negative wait counts as 0, giving a pulse from 0 to 10. The 0, 0 pair adds neither time
    // nor a pulse, and 5 more off puts the last start at 15.
    EXPECT_EQ(Engine::PulsesOf({-5, 10, 0, 0, 5, 7}), (std::vector<VibrationPulse>{{0, 10}, {15, 7}}));
}

TEST(AndroidVersionTest, TheApiLevelIsEveryDigitAfterTheMarker) {
    struct Case {
        const char* os;
        int level;
    };
    // Digits must follow the marker directly and the text must name Android. A missing number, or
    // one too large for an int, gives 0 rather than a partial value.
    const Case cases[] = {
        {"Android OS 13 / API-33 (TP1A.220624.014/7)", 33},
        {"Android OS 7.1.1 / API-25 (NMF26X)", 25},
        {"Android OS 20 / API-120 (future)", 120},
        {"Android OS 8 / API-", 0},
        {"Android OS 8 / API-x26", 0},
        {"Android OS 8", 0},
        {"Linux 6.1.0-18-amd64 x86_64", 0},
        {"iOS 17 API-33", 0},
        {"Android OS / API-99999999999", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ManagerHaptics::AndroidVersionFrom(c.os), c.level) << c.os;
    }
    EXPECT_EQ(ManagerHaptics::AndroidVersion(), 0) << "the desktop is no phone";
}

}  // namespace
