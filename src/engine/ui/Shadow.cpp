#include "engine/ui/Shadow.h"

#include "engine/core/Runtime.h"

namespace Engine {

void Shadow::EffectColor(Color value) {
    _color = value;
    Runtime::MarkVisualChange();
}

void Shadow::EffectDistance(Vector2 value) {
    _distance = value;
    Runtime::MarkVisualChange();
}

}  // namespace Engine
