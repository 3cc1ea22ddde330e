#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

// A box around the node in its local units (size and centre offset), turned and scaled with the node.
class BoxCollider2D : public Component {
public:
    Vector2 Size() const { return _size; }
    void Size(Vector2 value) { _size = value; }
    Vector2 Offset() const { return _offset; }
    void Offset(Vector2 value) { _offset = value; }

    // Whether a world point lies inside the box.
    bool OverlapPoint(Vector2 worldPoint) const;

private:
    Vector2 _size{1.0f, 1.0f};
    Vector2 _offset;
};

}  // namespace Engine
