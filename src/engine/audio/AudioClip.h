#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A sound held in memory: signed 16-bit samples, interleaved by channel. Immutable once made, so a
// clip can be shared by the library, the sources and a back end that is still playing it.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = kSampleRate,
              int channels = kChannels);

    // A clip that has a name and a length but no samples, for back ends that play nothing.
    static std::shared_ptr<const AudioClip> LengthOnly(std::string name, std::size_t frames,
                                                       int sampleRate = kSampleRate,
                                                       int channels = kChannels);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    std::size_t FrameCount() const { return _frames; }
    // Length in seconds.
    double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _sampleRate;
    int _channels;
    std::size_t _frames = 0;
};

}  // namespace Engine
