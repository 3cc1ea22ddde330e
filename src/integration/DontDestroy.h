#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

// Keeps its object (with the root it belongs to and all children) alive through scene changes.
class DontDestroy : public Engine::Component {
public:
    void Awake() override { GetNode()->DontDestroyOnLoad(); }
};
