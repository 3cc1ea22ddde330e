#pragma once

#include <string>
#include <utility>

namespace Engine {

// One bus of the mixer. Its attenuation multiplies with its parent's, so the master bus turns
// everything down at once. Owned by the mixer; sources point at it.
class AudioMixerGroup {
public:
    AudioMixerGroup(int index, std::string name, const AudioMixerGroup* parent)
        : _index(index), _name(std::move(name)), _parent(parent) {}

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }
    const AudioMixerGroup* Parent() const { return _parent; }
    float AttenuationDecibels() const { return _attenuationDecibels; }

private:
    friend class AudioMixer;

    int _index;
    std::string _name;
    const AudioMixerGroup* _parent;
    float _attenuationDecibels = 0.0f;
};

}  // namespace Engine
