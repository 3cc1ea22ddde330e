#pragma once

#include <cstdint>

#include "domino/model/match/DirTileUsed.h"
#include "domino/model/match/JoinAnchor.h"
#include "domino/model/match/TileFacing.h"

namespace VornTemplates::Domino::Model {

// What the debug output says about the case that matched.
enum class JoinNote : std::uint8_t { None, Spinner, MatchValue };

// The rule book's answer for one tile against one laid tile: whether they join, how the played tile
// faces, which side of each the join takes, and where the played tile goes.
struct Join {
    bool allowed = false;
    TileFacing facing = TileFacing::Up;
    DirTileUsed boardUsed = DirTileUsed::none;
    DirTileUsed interactUsed = DirTileUsed::none;
    JoinAnchor anchor = JoinAnchor::Right;
    // The case's name in the debug output; empty when nothing matched.
    const char* label = "";
    JoinNote note = JoinNote::None;
    // The board side's pips that matched.
    std::int32_t matchedValue = 0;
};

}  // namespace VornTemplates::Domino::Model
