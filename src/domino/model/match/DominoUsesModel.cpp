/*
 * Keeps a flag for each side of a tile and a combined one that SetUse raises once all four are
 * set, until ResetUses clears them together.
 */
#include "domino/model/match/DominoUsesModel.h"

namespace VornTemplates::Domino::Model {

void DominoUsesModel::SetUse(DirTileUsed value) {
    switch (value) {
        case DirTileUsed::upUsed:
            _upUsed = true;
            break;
        case DirTileUsed::downUsed:
            _downUsed = true;
            break;
        case DirTileUsed::rightUsed:
            _rightUsed = true;
            break;
        case DirTileUsed::leftUsed:
            _leftUsed = true;
            break;
        case DirTileUsed::none:
        default:
            // Numbers outside the enumeration come from bad casts; they mark nothing.
            break;
    }
    // Up, down and right alone leave this false; left then completes it. Marking a side twice
    // changes nothing.
    if (_upUsed && _downUsed && _rightUsed && _leftUsed) {
        _allUsed = true;
    }
}

bool DominoUsesModel::Used(DirTileUsed side) const {
    switch (side) {
        case DirTileUsed::upUsed:
            return _upUsed;
        case DirTileUsed::downUsed:
            return _downUsed;
        case DirTileUsed::rightUsed:
            return _rightUsed;
        case DirTileUsed::leftUsed:
            return _leftUsed;
        case DirTileUsed::none:
            break;
    }
    return false;
}

void DominoUsesModel::ResetUses() {
    _upUsed = false;
    _downUsed = false;
    _rightUsed = false;
    _leftUsed = false;
    // SetUse never lowers this flag, so without the reset here a tile used again would still count
    // as full.
    _allUsed = false;
}

}  // namespace VornTemplates::Domino::Model
