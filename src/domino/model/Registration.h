#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace VornTemplates::Domino::Model {

// Keeps one registration in the service registry for as long as the handle lives: when the handle goes
// (with the object that registered, whose member it is) the registration goes too, unless another
// object has taken its place since. Harmless after the registry is gone. An empty handle (a refused
// registration) removes nothing.
class Registration {
public:
    Registration() = default;
    Registration(std::weak_ptr<int> registryAlive, std::function<void()> remove)
        : _registryAlive(std::move(registryAlive)), _remove(std::move(remove)) {}
    ~Registration() { Remove(); }
    Registration(Registration&& other) noexcept
        : _registryAlive(std::move(other._registryAlive)), _remove(std::exchange(other._remove, {})) {}
    Registration& operator=(Registration&& other) noexcept {
        if (this != &other) {
            Remove();
            _registryAlive = std::move(other._registryAlive);
            _remove = std::exchange(other._remove, {});
        }
        return *this;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    void Remove() {
        if (_remove && !_registryAlive.expired()) {
            _remove();
        }
        _remove = nullptr;
        _registryAlive.reset();
    }
    bool Active() const { return _remove != nullptr && !_registryAlive.expired(); }

private:
    std::weak_ptr<int> _registryAlive;
    std::function<void()> _remove;
};

}  // namespace VornTemplates::Domino::Model
