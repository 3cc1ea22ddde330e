#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The clips of the game, looked up by name.
class AudioClipLibrary {
public:
    // A clip with the name of one already held replaces it.
    void Add(std::shared_ptr<const AudioClip> clip);
    // Logs "Audio clip not found: <name>" and returns nullptr when there is none.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // The same without the error, for callers that have a fallback.
    std::shared_ptr<const AudioClip> TryFind(std::string_view name) const;
    bool Contains(std::string_view name) const { return TryFind(name) != nullptr; }
    const std::vector<std::shared_ptr<const AudioClip>>& All() const { return _clips; }

private:
    std::vector<std::shared_ptr<const AudioClip>> _clips;
};

}  // namespace Engine
