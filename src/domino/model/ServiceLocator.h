#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "domino/model/Debug.h"
#include "engine/core/Runtime.h"

namespace VornTemplates::Domino::Model {

// The one registry through which the scene's controllers and views find each other. Each service
// registers itself under the interface it implements; the key is that interface type, never the
// object's own class, so one object may sit under several interfaces. The registry holds plain
// pointers and owns nothing: the scene owns the services. It belongs to the runtime, so every run of
// the game (a new runtime: a test, a restart) starts with an empty one.
//
// The log line of a failed lookup names the interface by its full C++ name. Service interfaces
// carry that name as `kInterfaceName`; any other type falls back to the compiler's own name.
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

    // The object registered under T (which may be a registered null), or null after the log line.
    template <typename T>
    T* Get() {
        const auto it = _interfaceDependency.find(std::type_index(typeid(T)));
        if (it == _interfaceDependency.end()) {
            Debug::LogFormat("Not found key: {0}, try find interface", InterfaceName<T>());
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
        _interfaceDependency.erase(std::type_index(typeid(T)));
    }

    template <typename T>
    static std::string InterfaceName() {
        if constexpr (requires { T::kInterfaceName; }) {
            return std::string(T::kInterfaceName);
        } else {
            return Debug::TypeName(typeid(T));
        }
    }

private:
    std::unordered_map<std::type_index, void*> _interfaceDependency;
};

}  // namespace VornTemplates::Domino::Model
