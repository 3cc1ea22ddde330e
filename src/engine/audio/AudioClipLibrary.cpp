/*
 * Keeps one clip per name and makes provided clips only when a call needs them. Registering a
 * provider just stores it; lookups run the plain providers in TakeProvided and a named one through
 * NamedToTake and Take, and the results land in Insert. Provided clips made while _audible was off
 * are made again once it is on, so even const calls can change the list.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {

void AudioClipLibrary::AddProvider(Provider provider) {
    if (provider) {
        _providers.push_back(std::move(provider));
    }
}

void AudioClipLibrary::AddProvider(NamedProvider provider) {
    if (provider.make) {
        _named.push_back({std::move(provider)});
    }
}

void AudioClipLibrary::Audible(bool value) {
    _audible = value;
}

void AudioClipLibrary::TakeProvided() const {
    // Providers are kept: clips taken while nothing was heard are taken again once they will be.
    if (_audible && !_takenAudible) {
        _providersTaken = 0;
        _takenAudible = true;
    }
    while (_providersTaken < _providers.size()) {
        // Copied and counted before it runs, so a provider that registers another or looks up a
        // clip neither invalidates this call nor starts itself again.
        const Provider provider = _providers[_providersTaken++];
        for (auto& clip : provider()) {
            Insert(std::move(clip));
        }
    }
}

// Null means either that no named provider has this name or that its clip was already made for the
// current _audible value. The first entry of that name decides.
AudioClipLibrary::Named* AudioClipLibrary::NamedToTake(std::string_view name) const {
    for (Named& named : _named) {
        if (named.provider.name == name) {
            return named.taken && named.takenAudible == _audible ? nullptr : &named;
        }
    }
    return nullptr;
}

void AudioClipLibrary::Take(Named& named) const {
    // Marked before the call, so a provider that gives null is not asked again until _audible
    // changes.
    named.taken = true;
    named.takenAudible = _audible;
    Insert(named.provider.make(_audible));
}

const std::vector<std::shared_ptr<const AudioClip>>& AudioClipLibrary::All() const {
    TakeProvided();
    for (Named& named : _named) {
        if (Named* toTake = NamedToTake(named.provider.name)) {
            Take(*toTake);
        }
    }
    return _clips;
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    // Provided clips come first, so a clip added by hand replaces a provided one of the same name; a
    // named provider of that name is never asked after it.
    TakeProvided();
    if (clip != nullptr) {
        std::erase_if(_named, [&clip](const Named& named) { return named.provider.name == clip->Name(); });
    }
    Insert(std::move(clip));
}

// A clip of a known name takes the old one's place in the list; whoever still holds the old shared
// pointer keeps that clip alive.
void AudioClipLibrary::Insert(std::shared_ptr<const AudioClip> clip) const {
    if (clip == nullptr) {
        return;
    }
    for (auto& held : _clips) {
        if (held->Name() == clip->Name()) {
            held = std::move(clip);
            return;
        }
    }
    _clips.push_back(std::move(clip));
}

std::shared_ptr<const AudioClip> AudioClipLibrary::TryFind(std::string_view name) const {
    TakeProvided();
    if (Named* named = NamedToTake(name)) {
        Take(*named);
    }
    for (const auto& clip : _clips) {
        if (clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

// Makes no clip. It is true for an unknown name too, so it does not promise that TryFind will
// return one.
bool AudioClipLibrary::Ready(std::string_view name) const {
    const Named* named = NamedToTake(name);
    return named == nullptr || !named->provider.ready || named->provider.ready(_audible);
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    auto clip = TryFind(name);
    if (clip == nullptr) {
        Log::Error("Audio clip not found: " + std::string(name));
    }
    return clip;
}

}  // namespace Engine
