/*
 * Drives a sound device whose opening is held back by a promise, so each test decides when it
 * finishes and whether it succeeds. Calls made before the gate is released must be remembered, and
 * `Poll` then hands the voices still wanted to the opened back end, a recorder that the test
 * inspects. When opening fails, the same calls go on working without sound. Releasing the gate has
 * to come before `WaitUntilReady`, which otherwise loops forever.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "AudioTestFixture.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace {

using Engine::DeferredAudioDevice;
using Engine::RecordingAudioBackend;

// The device arrives while the game already plays: a device that opens only when the test says so.
class DeferredAudioDeviceTest : public AudioTestFixture {
protected:
    // Call this once per test: a promise gives out its future a single time, and a second
    // `get_future` throws. `share()` makes the captured future copyable, which keeps the lambda
    // copyable too.
    std::unique_ptr<DeferredAudioDevice> MakeDevice(bool opens) {
        return std::make_unique<DeferredAudioDevice>(
            [opens,
             gate = gate.get_future().share()](std::string& error) -> std::unique_ptr<Engine::IAudioBackend> {
                gate.wait();
                if (!opens) {
                    error = "no sound card";
                    return nullptr;
                }
                return std::make_unique<RecordingAudioBackend>();
            });
    }
    static void WaitUntilReady(DeferredAudioDevice& device) {
        while (!device.Poll()) {
            std::this_thread::yield();
        }
    }
    // Clips of a second and of eight, long enough to be still sounding when the device arrives.
    static std::shared_ptr<const Engine::AudioClip> Clip(std::string_view name) {
        // "MusicLoop" gets 8 × `kSampleRate` frames, every other name 1 × `kSampleRate`.
        const std::size_t seconds = name == "MusicLoop" ? 8 : 1;
        return Engine::AudioClip::LengthOnly(std::string(name), seconds * Engine::AudioClip::kSampleRate);
    }

    std::promise<void> gate;
    Engine::AudioMixerGroup music{1, "Music", nullptr};
    Engine::AudioMixerGroup effects{2, "FX", nullptr};
};

TEST_F(DeferredAudioDeviceTest, TheMusicAskedForBeforeTheDeviceOpensStartsOnItWithItsGain) {
    auto device = MakeDevice(true);
    device->SetGroupGain(music, 0.5f);
    const Engine::VoiceId loop = device->StartVoice(Clip("MusicLoop"), music, 0.8f, true);
    const Engine::VoiceId stopped = device->StartVoice(Clip("Win"), effects, 1.0f, false);
    device->StopVoice(stopped);
    device->PlayOneShot(Clip("UIButton"), effects, 1.0f);
    device->SetVoiceVolume(loop, 0.6f);
    // The gate is still closed, so this also shows that polling does not block on the opener.
    EXPECT_FALSE(device->Poll());
    EXPECT_EQ(device->Name(), "opening");
    EXPECT_TRUE(device->IsVoicePlaying(loop));

    gate.set_value();
    WaitUntilReady(*device);
    auto* opened = dynamic_cast<RecordingAudioBackend*>(device->Device());
    ASSERT_NE(opened, nullptr);
    // Only the voice still wanted moves over; the one-shot belonged to a moment that has passed.
    ASSERT_EQ(opened->PlayedClipNames(), std::vector<std::string>{"MusicLoop"});
    // The volume is the later 0.6, not the 0.8 the voice started with: the recorder sees the state
    // at hand-over, not a replay of the calls.
    EXPECT_FLOAT_EQ(opened->Played()[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(opened->Played()[0].groupGain, 0.5f);
    EXPECT_TRUE(device->IsVoicePlaying(loop));

    // The game's voice id still reaches the same voice.
    device->StopVoice(loop);
    EXPECT_FALSE(device->IsVoicePlaying(loop));
    // One stop, not two: "Win" was stopped before the device opened and so never reached the
    // recorder.
    EXPECT_EQ(opened->Stopped().size(), 1u);
    device->PlayOneShot(Clip("UIButton"), effects, 1.0f);
    EXPECT_EQ(opened->PlayedClipNames().back(), "UIButton");
}

TEST_F(DeferredAudioDeviceTest, ADeviceThatCannotOpenIsReportedOnceAndTheGameGoesOnSilently) {
    auto device = MakeDevice(false);
    const Engine::VoiceId loop = device->StartVoice(Clip("MusicLoop"), music, 1.0f, true);
    gate.set_value();
    WaitUntilReady(*device);
    EXPECT_EQ(device->Device(), nullptr);
    EXPECT_EQ(device->Name(), "silent");
    EXPECT_FALSE(device->IsVoicePlaying(loop));
    // An id of 0 means no voice was started.
    EXPECT_EQ(device->StartVoice(Clip("MusicLoop"), music, 1.0f, true), 0u);
    device->PlayOneShot(Clip("UIButton"), effects, 1.0f);
    // The text after the colon is what the opener put in `error`; the calls made after the failure
    // add no further lines.
    EXPECT_EQ(LogLines(), std::vector<std::string>{
                              "Sound device could not be opened, playing without sound: no sound card"});
}

}  // namespace
