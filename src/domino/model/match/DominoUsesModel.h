#pragma once

#include "domino/model/match/DirTileUsed.h"

namespace VornTemplates::Domino::Model {

// Which sides of a laid tile already have a neighbour. Sides are only ever added during a game;
// ResetUses clears the record when the tile goes back to the parking place.
class DominoUsesModel {
public:
    bool UpUsed() const { return _upUsed; }
    bool DownUsed() const { return _downUsed; }
    bool RightUsed() const { return _rightUsed; }
    bool LeftUsed() const { return _leftUsed; }
    bool AllUsed() const { return _allUsed; }
    // Whether `side` has a neighbour; `none` names no side and never has one.
    bool Used(DirTileUsed side) const;

    void SetUse(DirTileUsed value);
    void ResetUses();

private:
    bool _upUsed = false;
    bool _downUsed = false;
    bool _rightUsed = false;
    bool _leftUsed = false;
    bool _allUsed = false;
};

}  // namespace VornTemplates::Domino::Model
