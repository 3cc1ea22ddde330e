/*
 * Tests a world point by moving it into the node's local space; edges count as inside, and a
 * negative size acts as its absolute value.
 */
#include "engine/render/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Node.h"

namespace Engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 local = GetNode()->InverseTransformPoint(Vector3(worldPoint));
    return std::fabs(local.x - _offset.x) <= std::fabs(_size.x) * 0.5f &&
           std::fabs(local.y - _offset.y) <= std::fabs(_size.y) * 0.5f;
}

}  // namespace Engine
