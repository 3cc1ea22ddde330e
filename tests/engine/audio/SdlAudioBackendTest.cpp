/*
 * Runs the audio system on SDL with the driver picked through an environment variable, once with
 * one that needs no hardware and once with a name that cannot open. The first test reads channel
 * volumes back from the back end while mixer levels change and effects crowd the channels. The
 * second checks that a failed opening leaves the recorder in place, so sounds are still accepted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AudioTestFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Node.h"

namespace {

// Chooses SDL's audio driver for one test: "dummy" mixes into nothing, so no sound card is needed.
class SdlAudioBackendTest : public AudioTestFixture {
protected:
    void TearDown() override {
        AudioTestFixture::TearDown();  // closes the device with the runtime
        unsetenv("SDL_AUDIODRIVER");
    }
    // Call it before the device is opened, since SDL reads the variable when its audio starts. The
    // final 1 replaces a value already set in the environment.
    static void Driver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
};

TEST_F(SdlAudioBackendTest, ChannelVolumeFollowsTheGroupAndVoicesStartAndStop) {
    Driver("dummy");
    std::string error;
    auto device = Engine::SdlAudioBackend::Open(error);
    if (device == nullptr) {
        GTEST_SKIP() << "no dummy audio driver: " << error;
    }
    // Taken before the move empties `device`; the audio system owns the back end from then on.
    auto* backend = device.get();
    Audio().UseBackend(std::move(device));
    EXPECT_EQ(Audio().Recorder(), nullptr);

    auto* source = Engine::Node::Create("Music")->AddComponent<Engine::AudioSource>();
    source->OutputAudioMixerGroup("Music");
    source->Clip(Audio().Clips().Find(TestClips::kLoop));
    source->Loop(true);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    const auto voice = Engine::VoiceId{1};  // the first voice of a fresh back end
    EXPECT_EQ(backend->ChannelVolume(voice), 128);

    // SDL's full volume is 128, and −6.0206 dB is a linear 0.5, giving 64. The −80 dB below is the
    // silent floor, giving 0.
    Mixer().SetFloat("VolMusic", -6.0206f);
    EXPECT_EQ(backend->ChannelVolume(voice), 64);
    Mixer().SetFloat("VolMusic", -80.0f);
    EXPECT_EQ(backend->ChannelVolume(voice), 0);

    // A burst of effects, on the music's own group or another, never takes the music's channel.
    for (int i = 0; i < 3 * Engine::SdlAudioBackend::kChannelsPerGroup; ++i) {
        source->PlayOneShot(TestClips::kTick);
    }
    auto* fx = Engine::Node::Create("Fx")->AddComponent<Engine::AudioSource>();
    fx->OutputAudioMixerGroup("FX");
    for (int i = 0; i < 3 * Engine::SdlAudioBackend::kChannelsPerGroup; ++i) {
        fx->PlayOneShot(TestClips::kKnock);
    }
    EXPECT_TRUE(source->IsPlaying());

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SdlAudioBackendTest, ADeviceThatCannotOpenLeavesTheGameSilentWithOneLine) {
    Driver("no-such-driver");
    EXPECT_FALSE(Audio().OpenDevice());
    ASSERT_EQ(LogLines().size(), 1u);
    // `rfind` from position 0 is a prefix test, as the reason that follows comes from SDL.
    EXPECT_EQ(LogLines()[0].rfind("Sound device could not be opened, playing without sound: ", 0), 0u);
    ASSERT_NE(Audio().Recorder(), nullptr);

    auto* source = Engine::Node::Create("Fx")->AddComponent<Engine::AudioSource>();
    source->PlayOneShot(TestClips::kClick);
    EXPECT_EQ(Recorder().PlayedClipNames(), std::vector<std::string>{"Click"});
}

}  // namespace
