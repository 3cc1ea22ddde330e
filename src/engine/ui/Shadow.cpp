/*
 * Stores the shadow's colour and offset through Runtime::AssignVisual, as other visible values
 * are.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/Runtime.h"

namespace Engine {

void Shadow::EffectColor(Color value) {
    Runtime::AssignVisual(_color, value);
}

void Shadow::EffectDistance(Vector2 value) {
    Runtime::AssignVisual(_distance, value);
}

}  // namespace Engine
