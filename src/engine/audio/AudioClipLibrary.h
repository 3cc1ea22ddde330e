#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The clips of one runtime, looked up by name. The game hands them over at start-up, one by one or
// through a provider that makes them when the library is first searched.
class AudioClipLibrary {
public:
    using Provider = std::function<std::vector<std::shared_ptr<const AudioClip>>()>;

    // A clip with the name of one already held replaces it.
    void Add(std::shared_ptr<const AudioClip> clip);
    void AddProvider(Provider provider);
    // Whether the clips will be heard. Until they are, providers may hand over clips with names and
    // lengths only; once they are, every provider is asked again.
    bool Audible() const { return _audible; }
    void Audible(bool value);
    // Logs "Audio clip not found: <name>" and returns nullptr when there is none.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // The same without the error, for callers that have a fallback.
    std::shared_ptr<const AudioClip> TryFind(std::string_view name) const;
    bool Contains(std::string_view name) const { return TryFind(name) != nullptr; }
    const std::vector<std::shared_ptr<const AudioClip>>& All() const;

private:
    void TakeProvided() const;
    void Insert(std::shared_ptr<const AudioClip> clip) const;

    // Filled from the providers on the first search, which a const library allows.
    mutable std::vector<std::shared_ptr<const AudioClip>> _clips;
    mutable std::vector<Provider> _providers;
    mutable std::size_t _providersTaken = 0;
    mutable bool _takenAudible = false;
    bool _audible = false;
};

}  // namespace Engine
