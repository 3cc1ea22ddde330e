#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "domino/model/Debug.h"
#include "domino/model/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace VornTemplates::Domino::Model {

// The one registry through which the scene's controllers and views find each other. Each service
// registers itself under the interface it implements; the key is that interface type, never the
// object's own class, so one object may sit under several interfaces. The registry holds plain
// pointers and owns nothing: the scene owns the services. It belongs to the runtime, so every run of
// the game (a new runtime: a test, a restart) starts with an empty one.
//
// A service registers with Register, whose handle it keeps as a member: the registration ends with
// the object, so nothing can find a service that is gone (Set stays for registrations that last as
// long as the registry). Every removal is counted (Generation) so that a cache of lookups can tell.
//
// The log line of a failed lookup names the interface by its full C++ name. Service interfaces
// carry that name as `kInterfaceName`; any other type falls back to the compiler's own name. A debug
// build also warns in the game's log, where a missing registration is seen at once.
class ServiceLocator final : public Engine::RuntimeExtension {
public:
    explicit ServiceLocator(Engine::Runtime& /*runtime*/) {}

    // The current runtime's registry.
    static ServiceLocator& Instance();

    // Keeps the first registration under T: returns false, and changes nothing, when T is taken.
    template <typename T>
    bool Set(T* inter) {
        return _interfaceDependency.emplace(std::type_index(typeid(T)), static_cast<void*>(inter)).second;
    }

    // Set, with a handle that removes the registration when it goes; an empty handle when T is taken.
    template <typename T>
    [[nodiscard]] Registration Register(T* inter) {
        if (!Set<T>(inter)) {
            return {};
        }
        const std::type_index key(typeid(T));
        void* object = static_cast<void*>(inter);
        return Registration(_alive, [this, key, object] { RemoveIf(key, object); });
    }

    // The object registered under T (which may be a registered null), or null after the log line.
    template <typename T>
    T* Get() {
        const auto it = _interfaceDependency.find(std::type_index(typeid(T)));
        if (it == _interfaceDependency.end()) {
            Debug::LogFormat("Not found key: {0}, try find interface", InterfaceName<T>());
            if (_warnOnMissingLookups) {
                Engine::Log::Warning("No service is registered under " + InterfaceName<T>());
            }
            return nullptr;
        }
        // Stored from a T* under T's own key, so the cast restores exactly that pointer.
        return static_cast<T*>(it->second);
    }

    // The same without the log line, for services a scene may go without.
    template <typename T>
    T* Find() {
        const auto it = _interfaceDependency.find(std::type_index(typeid(T)));
        return it != _interfaceDependency.end() ? static_cast<T*>(it->second) : nullptr;
    }

    template <typename T>
    void Remove() {
        if (_interfaceDependency.erase(std::type_index(typeid(T))) > 0) {
            ++_generation;
        }
    }

    // How many registrations were removed so far.
    std::uint64_t Generation() const { return _generation; }
    // On in a debug build; tests turn it on to see the warning.
    void WarnOnMissingLookups(bool on) { _warnOnMissingLookups = on; }

    template <typename T>
    static std::string InterfaceName() {
        if constexpr (requires { T::kInterfaceName; }) {
            return std::string(T::kInterfaceName);
        } else {
            return Debug::TypeName(typeid(T));
        }
    }

private:
#ifdef NDEBUG
    static constexpr bool kWarnByDefault = false;
#else
    static constexpr bool kWarnByDefault = true;
#endif

    // Removes the registration under `key` only while it is still `object`'s.
    void RemoveIf(std::type_index key, void* object) {
        const auto it = _interfaceDependency.find(key);
        if (it != _interfaceDependency.end() && it->second == object) {
            _interfaceDependency.erase(it);
            ++_generation;
        }
    }

    std::unordered_map<std::type_index, void*> _interfaceDependency;
    std::uint64_t _generation = 0;
    bool _warnOnMissingLookups = kWarnByDefault;
    // Outlived by nothing that registered: a handle checks it before removing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VornTemplates::Domino::Model
