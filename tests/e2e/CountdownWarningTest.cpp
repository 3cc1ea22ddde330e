// The countdown's last stretch as a player meets it: from 30 seconds left the time turns red and beats,
// and each of the last 10 seconds ticks softly through the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/ITimer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowedMatchFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;

bool WarningRed(Engine::Color c) {
    return c.r > 0.75f && c.g < 0.4f && c.b < 0.35f;
}

class CountdownWarningTest : public WindowedMatchFixture {
protected:
    static Controller::ITimer* Timer() { return Controller::DependencyCache::Timer(); }
    static const Engine::Node* TimerText() { return Engine::Node::Find("TimerText"); }
    static std::string Shown() { return TimerText()->GetComponent<Engine::Text>()->GetText(); }

    // Game time passes until the countdown reads `text`.
    void WaitUntilShown(const std::string& text) {
        for (int i = 0; i < 2000 && Shown() != text; ++i) {
            StepFrame(kFrame);
        }
        ASSERT_EQ(Shown(), text);
    }

    // The share of the countdown's box drawn in the warning's red.
    double RedShare(const std::string& name) {
        const Engine::PixelBuffer shot = Shoot(name);
        return ScreenPixels::ShareIn(shot, BoxOnScreen(TimerText()), WarningRed, 0);
    }

    // How far the text's scale moves over a second of frames.
    float PulseSwing() {
        float low = 10.0f;
        float high = 0.0f;
        for (int i = 0; i < 20; ++i) {
            StepFrame(kFrame);
            const float scale = TimerText()->LocalScale().x;
            low = std::min(low, scale);
            high = std::max(high, scale);
        }
        return high - low;
    }

    static int Ticks() {
        const auto names = Engine::AudioSystem::Current().Recorder()->PlayedClipNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "CountdownTick"));
    }
};

TEST_F(CountdownWarningTest, TheLastThirtySecondsShowRedAndPulsingAtEverySize) {
    ASSERT_NE(TimerText(), nullptr);
    Timer()->SumTime(-(300.0f - 33.0f));
    WaitUntilShown("0:31");
    Timer()->Pause(true);
    EXPECT_LT(RedShare("countdown_calm"), 0.01) << "the countdown is calm until 30 seconds are left";
    EXPECT_LT(PulseSwing(), 0.01f);
    Timer()->Pause(false);

    WaitUntilShown("0:30");
    Timer()->Pause(true);  // the warning holds while each size is looked at
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{320, 960}, Size{400, 900}, Size{320, 480}, Size{900, 700}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Resize(size.width, size.height);
        EXPECT_TRUE(InsideWindow(BoxOnScreen(TimerText()))) << BoxOnScreen(TimerText());
        EXPECT_GT(
            RedShare("countdown_warning_" + std::to_string(size.width) + "x" + std::to_string(size.height)),
            0.04)
            << "the time reads in red";
        EXPECT_GT(PulseSwing(), 0.1f) << "the time beats";
    }
}

TEST_F(CountdownWarningTest, EachOfTheLastTenSecondsTicksOnceThroughTheEffects) {
    Timer()->SumTime(-(300.0f - 13.0f));
    WaitUntilShown("0:11");
    EXPECT_EQ(Ticks(), 0) << "no tick before the last ten seconds";
    WaitUntilShown("0:01");
    StepSeconds(2.0, kFrame);  // the countdown runs out
    EXPECT_EQ(Ticks(), 10);
    for (const Engine::AudioPlayRecord& played : Engine::AudioSystem::Current().Recorder()->Played()) {
        if (played.clip == "CountdownTick") {
            EXPECT_EQ(played.group, "FX") << "the effects volume carries the tick";
        }
    }
}

}  // namespace
