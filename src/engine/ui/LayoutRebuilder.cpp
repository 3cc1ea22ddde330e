/*
 * Lays out one subtree immediately through the canvas system; a null root is ignored.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasSystem.h"

namespace Engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node* root) {
    if (root != nullptr) {
        CanvasSystem::LayoutSubtree(*root);
    }
}

}  // namespace Engine
