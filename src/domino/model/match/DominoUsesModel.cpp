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
    if (_upUsed && _downUsed && _rightUsed && _leftUsed) {
        _allUsed = true;
    }
}

void DominoUsesModel::ResetUses() {
    _upUsed = false;
    _downUsed = false;
    _rightUsed = false;
    _leftUsed = false;
    _allUsed = false;
}

}  // namespace VornTemplates::Domino::Model
