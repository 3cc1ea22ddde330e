#include "engine/audio/AudioClipLibrary.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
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
    for (const auto& clip : _clips) {
        if (clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    auto clip = TryFind(name);
    if (clip == nullptr) {
        Log::Error("Audio clip not found: " + std::string(name));
    }
    return clip;
}

}  // namespace Engine
