#pragma once

#include "engine/core/Vector3.h"

namespace VornTemplates::Domino::Model {

// An axis-aligned box: the part of the board the camera has to show.
struct Bounds {
    Engine::Vector3 center;
    Engine::Vector3 extents;  // half the size on each axis

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace VornTemplates::Domino::Model
