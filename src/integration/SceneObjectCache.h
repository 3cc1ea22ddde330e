#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"

// A service's scene object, found by its object name on first use and kept. When that object is
// destroyed (a scene change, a test tearing down) the next use finds the new one instead of touching
// freed memory: the component's alive token tells.
template <typename T>
class SceneObjectCache {
public:
    explicit SceneObjectCache(std::string objectName) : _objectName(std::move(objectName)) {}

    T* Get() {
        if (_found != nullptr && !_alive.expired() && !_found->GetNode()->IsDestroyed()) {
            return _found;
        }
        _found = nullptr;
        _alive.reset();
        if (Engine::Node* node = Engine::Node::Find(_objectName)) {
            if (T* component = node->template GetComponent<T>()) {
                _found = component;
                _alive = component->AliveToken();
            }
        }
        return _found;
    }

    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
    T* _found = nullptr;
    std::weak_ptr<int> _alive;
};
