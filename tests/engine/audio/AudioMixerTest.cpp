/*
 * Checks that volumes set in decibels on the mixer reach the sounds as a plain multiplier, both
 * when a sound starts and while it plays. A sound's gain is its own volume times its group's gain,
 * which already includes the master's; the tests read the results from the recording backend.
 */
#include <gtest/gtest.h>

#include "AudioTestFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace {

using Engine::AudioSource;

class AudioMixerTest : public AudioTestFixture {
protected:
    AudioSource& SourceOn(const char* name, std::string_view group) {
        auto* node = Engine::Node::Create(name);
        auto* source = node->AddComponent<AudioSource>();
        source->OutputAudioMixerGroup(group);
        return *source;
    }
};

TEST_F(AudioMixerTest, ExposedParametersRoundTripAndAreClampedToTheMixerRange) {
    // A value the mixer does not hold, so the 0 read back proves that GetFloat wrote it.
    float value = 123.0f;
    ASSERT_TRUE(Mixer().GetFloat("VolFX", value));
    EXPECT_EQ(value, 0.0f);

    EXPECT_TRUE(Mixer().SetFloat("VolMusic", -40.0f));
    ASSERT_TRUE(Mixer().GetFloat("VolMusic", value));
    EXPECT_EQ(value, -40.0f);

    // Below the range: it is kept as -80, with no error logged.
    Mixer().SetFloat("VolFX", -200.0f);
    Mixer().GetFloat("VolFX", value);
    EXPECT_EQ(value, -80.0f);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(AudioMixerTest, GroupAttenuationReachesTheGainOfSoundsOnThatGroupOnly) {
    auto& fx = SourceOn("Fx", "FX");
    auto& music = SourceOn("Music", "Music");
    // -6.0206 dB is 10^(-6.0206/20) = 0.5, so the knock at volume 0.5 comes out at 0.5 * 0.5 =
    // 0.25, while Music stays at 1.
    Mixer().SetFloat("VolFX", -6.0206f);

    fx.PlayOneShot(TestClips::kKnock, 0.5f);
    music.PlayOneShot(TestClips::kClick);

    const auto& played = Recorder().Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].group, "FX");
    EXPECT_NEAR(played[0].groupGain, 0.5f, 1e-4f);
    EXPECT_NEAR(played[0].Gain(), 0.25f, 1e-4f);
    EXPECT_EQ(played[1].group, "Music");
    EXPECT_NEAR(played[1].Gain(), 1.0f, 1e-6f);
}

TEST_F(AudioMixerTest, MasterAttenuationMultipliesWithTheGroupsAndSilenceWins) {
    Mixer().SetFloat("VolMaster", -6.0206f);
    Mixer().SetFloat("VolMusic", -6.0206f);
    // Master 0.5 times group 0.5 is 0.25; FX itself is at 0 dB, so it has only the master's 0.5.
    EXPECT_NEAR(Recorder().GroupGain("Music"), 0.25f, 1e-4f);
    EXPECT_NEAR(Recorder().GroupGain("FX"), 0.5f, 1e-4f);

    // The bottom of the range counts as full silence: the formula would give 0.0001, but the gain
    // must be exactly 0.
    Mixer().SetFloat("VolMaster", -80.0f);
    EXPECT_EQ(Recorder().GroupGain("FX"), 0.0f);
    EXPECT_EQ(Recorder().GroupGain("Music"), 0.0f);
}

TEST_F(AudioMixerTest, APlayingVoiceFollowsItsGroupWhenTheParameterMoves) {
    auto& music = SourceOn("Music", "Music");
    music.Clip(Audio().Clips().Find(TestClips::kLoop));
    music.Loop(true);
    music.Volume(0.8f);
    music.Play();
    // Taken right after Play, while this voice is the latest record.
    const Engine::VoiceId voice = Recorder().Played().back().voice;

    EXPECT_NEAR(Recorder().VoiceGain(voice), 0.8f, 1e-6f);
    Mixer().SetFloat("VolMusic", -80.0f);
    EXPECT_EQ(Recorder().VoiceGain(voice), 0.0f);
    EXPECT_TRUE(music.IsPlaying());  // silenced, not stopped: turning it back up resumes the music
    // The source's 0.8 is kept apart from the group's gain, so 0 dB brings it back unchanged.
    Mixer().SetFloat("VolMusic", 0.0f);
    EXPECT_NEAR(Recorder().VoiceGain(voice), 0.8f, 1e-6f);
}

TEST_F(AudioMixerTest, UnknownParameterOrGroupLogsOneErrorAndChangesNothing) {
    // A marker: a failed GetFloat must leave the caller's variable alone.
    float value = 7.0f;
    EXPECT_FALSE(Mixer().SetFloat("VolSfx", -20.0f));
    EXPECT_FALSE(Mixer().GetFloat("VolSfx", value));
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Audio mixer has no exposed parameter: VolSfx",
                                                    "Audio mixer has no exposed parameter: VolSfx"}));
    for (const auto& group : Mixer().Groups()) {
        EXPECT_EQ(group->AttenuationDecibels(), 0.0f) << group->Name();
    }

    // Cleared so that the next check sees only the group's error.
    Engine::Log::ClearCaptured();
    auto& source = SourceOn("Fx", "FX");
    source.OutputAudioMixerGroup("Voices");
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Audio mixer has no group: Voices"});
    // A failed change of group leaves the source on the one it had.
    EXPECT_EQ(source.OutputAudioMixerGroup()->Name(), "FX");
}

}  // namespace
