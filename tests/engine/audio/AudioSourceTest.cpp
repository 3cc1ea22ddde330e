/*
 * Checks the two ways a source plays: a single voice of its own, which Play starts and Stop ends,
 * and one-shots, which run beside that voice and which Stop does not touch. The tests drive the
 * source made in the set-up and read the outcome from the recording backend, which lists the plays
 * and the stopped voices in order, and from the captured log.
 */
#include <gtest/gtest.h>

#include "AudioTestFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace {

using Engine::AudioSource;

class AudioSourceTest : public AudioTestFixture {
protected:
    void SetUp() override {
        // The base goes first, since the node, the source and its group rest on what it prepares.
        AudioTestFixture::SetUp();
        node = Engine::Node::Create("Speaker");
        source = node->AddComponent<AudioSource>();
        source->OutputAudioMixerGroup("FX");
    }
    std::shared_ptr<const Engine::AudioClip> Clip(std::string_view name) {
        return Audio().Clips().Find(name);
    }

    // Plain pointers into one node: once the node is destroyed and a frame has passed, neither may
    // be used.
    Engine::Node* node = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheVoiceAlone) {
    source->Clip(Clip(TestClips::kLoop));
    source->Loop(true);
    source->Play();
    source->PlayOneShot(TestClips::kChime);
    source->PlayOneShot(TestClips::kChime);  // same clip twice in a frame: two copies
    StepFrame();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Recorder().Stopped().empty());

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // A one-shot needs no running voice, so it plays even after Stop.
    source->PlayOneShot(TestClips::kTick);

    const auto& played = Recorder().Played();
    ASSERT_EQ(played.size(), 4u);
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_TRUE(played[0].loop);
    EXPECT_EQ(Recorder().PlayedClipNames(), (std::vector<std::string>{"Loop", "Chime", "Chime", "Tick"}));
    EXPECT_TRUE(played[1].oneShot && played[2].oneShot && played[3].oneShot);
    // The only stop in the whole test is that of the looping voice; no one-shot is listed.
    EXPECT_EQ(Recorder().Stopped(), std::vector<Engine::VoiceId>{played[0].voice});
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(AudioSourceTest, PlayRestartsTheVoiceAndAShortVoiceEndsAfterItsLength) {
    const auto clip = Clip(TestClips::kFanfare);
    source->Clip(clip);
    source->Play();
    const auto first = Recorder().Played().back().voice;
    // The second Play ends the first voice before its own begins, so the two do not overlap.
    source->Play();
    EXPECT_EQ(Recorder().Stopped(), std::vector<Engine::VoiceId>{first});
    EXPECT_TRUE(source->IsPlaying());

    // A tenth of a second past the clip's length, so the steps surely cross its end.
    StepSeconds(clip->Length() + 0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeScalesOneShotsAndRecordsTheTime) {
    StepSeconds(0.5);
    source->Volume(0.5f);
    // The source's 0.5 times the call's 0.5 gives the 0.25 recorded.
    source->PlayOneShot(Clip(TestClips::kClick), 0.5f);
    const auto& record = Recorder().Played().back();
    EXPECT_NEAR(record.volume, 0.25f, 1e-6f);
    EXPECT_NEAR(record.time, Engine::Time::RealTimeSinceStartup(), 1e-9);
    // A little under the half second stepped, to leave room for the rounding to whole frames.
    EXPECT_GT(record.time, 0.45);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsVoice) {
    source->Clip(Clip(TestClips::kLoop));
    source->Loop(true);
    source->Play();
    StepFrame();
    // No frame is stepped before the check: the voice must end with the call itself.
    node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());

    node->SetActive(true);
    source->Play();
    const auto second = Recorder().Played().back().voice;
    // The source goes with its node, so from here on only the recorder is asked.
    Engine::Node::Destroy(node);
    StepFrame();
    EXPECT_EQ(Recorder().Stopped().back(), second);
}

TEST_F(AudioSourceTest, UnknownClipOrNoClipLogsOneErrorAndPlaysNothing) {
    source->PlayOneShot("Applause");
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Audio clip not found: Applause"});

    // Cleared between the cases, so each list shows exactly one error.
    Engine::Log::ClearCaptured();
    // The typed empty pointer picks the overload that takes a clip and not the one that takes a
    // name.
    source->PlayOneShot(std::shared_ptr<const Engine::AudioClip>());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"AudioSource.PlayOneShot was called with no clip"});

    Engine::Log::ClearCaptured();
    source->Play();
    EXPECT_EQ(LogLines(), std::vector<std::string>{"AudioSource.Play was called with no clip"});
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Recorder().Played().empty());
}

TEST_F(AudioSourceTest, ASourceWithNoGroupPlaysOnMaster) {
    auto* plain = Engine::Node::Create("Plain")->AddComponent<AudioSource>();
    // With FX silent, a source routed there by mistake would show a gain of 0 and not 1.
    Mixer().SetFloat("VolFX", -80.0f);
    plain->PlayOneShot(TestClips::kClick);
    EXPECT_EQ(Recorder().Played().back().group, "Master");
    EXPECT_EQ(Recorder().Played().back().Gain(), 1.0f);
}

}  // namespace

namespace {

// A headless run plays sounds for hours; the recorder keeps only the latest, so memory stays flat.
TEST_F(AudioSourceTest, TheRecorderKeepsABoundedHistoryOfTheLatestPlays) {
    // Enough plays to pass the limit several times over, so old records must have been dropped.
    const std::size_t plays = Engine::RecordingAudioBackend::kHistory * 3 + 7;
    for (std::size_t i = 0; i < plays; ++i) {
        // Only the last play is the bell, so finding it at the back shows that the newest record
        // is kept.
        source->PlayOneShot(i + 1 == plays ? TestClips::kBell : TestClips::kChime);
    }
    EXPECT_LE(Recorder().Played().size(), Engine::RecordingAudioBackend::kHistory);
    // The lower bound is half the limit, which lets the recorder drop old records in blocks and
    // not one at a time.
    EXPECT_GE(Recorder().Played().size(), Engine::RecordingAudioBackend::kHistory / 2);
    EXPECT_EQ(Recorder().Played().back().clip, TestClips::kBell);
}

}  // namespace
