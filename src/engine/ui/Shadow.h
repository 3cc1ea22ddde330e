#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

// A drop shadow under the picture or text of the same node: the same shape in the effect colour,
// moved by the effect distance in the node's own units (so it turns with the node).
class Shadow : public Component {
public:
    Color EffectColor() const { return _color; }
    void EffectColor(Color value);
    Vector2 EffectDistance() const { return _distance; }
    void EffectDistance(Vector2 value);

private:
    Color _color{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _distance{1.0f, -1.0f};
};

}  // namespace Engine
