#pragma once

namespace VornTemplates::Domino::Model {

// The sizes the line of play is laid out with, in board units: a tile's long and short sides, and how
// far from the opening tile (at the origin) the line may run before it turns. Reaching a limit exactly
// does not turn it. With no tile size every tile lies at the origin and the line never turns.
struct LineSettings {
    float tileLong = 0.0f;
    float tileShort = 0.0f;
    float verticalLimit = 4.0f;
    float horizontalLimit = 3.0f;
};

}  // namespace VornTemplates::Domino::Model
