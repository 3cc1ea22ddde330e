/*
 * Checks when a component that starts a clip by name on its node's audio source actually does so.
 * A clip provider with a readiness flag lets the test separate the two conditions, the first frame
 * having passed and the clip being ready. The recorder shows what was played, and the log shows a
 * name that could not be found.
 */
#include "engine/audio/DeferredPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

namespace {

class DeferredPlayTest : public AudioTestFixture {
protected:
    // A looping source on its own node that starts `clip` when it is ready.
    Engine::AudioSource* MusicOn(const std::string& clip) {
        Engine::Node* node = Engine::Node::Create("Music");
        auto* source = node->AddComponent<Engine::AudioSource>();
        source->Loop(true);
        node->AddComponent<Engine::DeferredPlay>(clip);
        return source;
    }
};

TEST_F(DeferredPlayTest, TheClipStartsAfterTheFirstFrameOnceItIsReadyAndOnlyOnce) {
    Audio().Clips().Audible(true);
    bool ready = false;
    Audio().Clips().AddProvider(Engine::AudioClipLibrary::NamedProvider{
        .name = "Music",
        .make = [](bool) { return TestClips::Tone("Music", 0.5, 220.0); },
        .ready = [&ready](bool) { return ready; }});
    Engine::AudioSource* source = MusicOn("Music");
    // Ready before the first frame, so the silence checked next comes from the first-frame delay
    // alone.
    ready = true;
    StepFrame();
    EXPECT_TRUE(Recorder().Played().empty()) << "nothing in the frame the scene first shows";
    ready = false;
    StepFrames(3);
    EXPECT_TRUE(Recorder().Played().empty()) << "never waits for the clip to be made";
    ready = true;
    // Several frames with the clip ready, so a second start would show up as a second name.
    StepFrames(3);
    ASSERT_EQ(Recorder().PlayedClipNames(), std::vector<std::string>{"Music"});
    EXPECT_TRUE(Recorder().Played()[0].loop);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(DeferredPlayTest, AnUnknownClipIsReportedOnceAndNothingPlays) {
    MusicOn("Applause");
    // More than one frame, to show that the failed lookup is not reported again on later ones.
    StepFrames(4);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Audio clip not found: Applause"});
}

}  // namespace
