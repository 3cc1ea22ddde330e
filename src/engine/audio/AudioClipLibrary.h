#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The clips of one runtime, looked up by name. The game hands them over at start-up, one by one,
// through a provider that makes them all when the library is first searched, or clip by clip through
// named providers, each asked only when its own name is searched for, so that a clip costs nothing
// until it is first played.
class AudioClipLibrary {
public:
    using Provider = std::function<std::vector<std::shared_ptr<const AudioClip>>()>;
    // One clip, by name. `make` returns it with samples when `audible`, with its name and length only
    // otherwise; `ready` says whether make(audible) would return at once rather than wait for the clip
    // to be made (a clip another thread is still making).
    struct NamedProvider {
        std::string name;
        std::function<std::shared_ptr<const AudioClip>(bool audible)> make;
        std::function<bool(bool audible)> ready;
    };

    // A clip with the name of one already held replaces it.
    void Add(std::shared_ptr<const AudioClip> clip);
    void AddProvider(Provider provider);
    void AddProvider(NamedProvider provider);
    // Whether the clips will be heard. Until they are, providers may hand over clips with names and
    // lengths only; once they are, every provider is asked again.
    bool Audible() const { return _audible; }
    void Audible(bool value);
    // Logs "Audio clip not found: <name>" and returns nullptr when there is none.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // The same without the error, for callers that have a fallback.
    std::shared_ptr<const AudioClip> TryFind(std::string_view name) const;
    bool Contains(std::string_view name) const { return TryFind(name) != nullptr; }
    // Whether a search for `name` would return at once rather than wait for the clip to be made.
    bool Ready(std::string_view name) const;
    const std::vector<std::shared_ptr<const AudioClip>>& All() const;

private:
    struct Named {
        NamedProvider provider;
        // Whether the held clip came from it, and made for being heard or not.
        bool taken = false;
        bool takenAudible = false;
    };
    void TakeProvided() const;
    // The named provider of `name` when its clip is still to be made (again), else nullptr.
    Named* NamedToTake(std::string_view name) const;
    void Take(Named& named) const;
    void Insert(std::shared_ptr<const AudioClip> clip) const;

    // Filled from the providers on the first search, which a const library allows.
    mutable std::vector<std::shared_ptr<const AudioClip>> _clips;
    mutable std::vector<Provider> _providers;
    mutable std::vector<Named> _named;
    mutable std::size_t _providersTaken = 0;
    mutable bool _takenAudible = false;
    bool _audible = false;
};

}  // namespace Engine
