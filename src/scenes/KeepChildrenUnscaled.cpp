/*
 * LateUpdate sets direct children whose local scale differs from one back to one; settled children
 * are not written, deeper descendants are untouched.
 */
#include "scenes/KeepChildrenUnscaled.h"

#include "engine/core/Node.h"

namespace Scenes {

void KeepChildrenUnscaled::LateUpdate() {
    Engine::Node* row = GetNode();
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        Engine::Node* child = row->Child(i);
        if (!(child->LocalScale() == Engine::Vector3::One())) {
            child->LocalScale(Engine::Vector3::One());
        }
    }
}

}  // namespace Scenes
