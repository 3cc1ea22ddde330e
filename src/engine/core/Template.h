#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Task.h"

namespace Engine {

class Node;

// A scene-object template: a builder that creates a subtree under a parent and returns its root.
struct Template {
    std::string name;
    std::function<Node*(Node* parent)> build;

    bool IsValid() const { return static_cast<bool>(build); }
};

// Builds the template at once.
Node* Instantiate(const Template& source, Node* parent);

// Builds the template on a later frame and delivers the root through the task. When the parent is
// gone by then, the task delivers null.
Task<Node*> InstantiateAsync(const Template& source, Node* parent);

}  // namespace Engine
