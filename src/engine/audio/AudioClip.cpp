#include "engine/audio/AudioClip.h"

#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _sampleRate(sampleRate > 0 ? sampleRate : kSampleRate),
      _channels(channels > 0 ? channels : 1) {
    // A trailing partial frame would make a back end read past the end of the buffer.
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
    _frames = _samples.size() / static_cast<std::size_t>(_channels);
}

std::shared_ptr<const AudioClip> AudioClip::LengthOnly(std::string name, std::size_t frames, int sampleRate,
                                                       int channels) {
    auto clip =
        std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, sampleRate, channels);
    clip->_frames = frames;
    return clip;
}

}  // namespace Engine
