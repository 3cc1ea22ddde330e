/*
 * Links a component to a board piece through a plain pointer, so code that looks for a tile view
 * on a node can be tested without drawing.
 */
#pragma once

#include "domino/controller/interfaces/IDominoTileView.h"
#include "engine/core/Component.h"

// An on-screen tile that only says which board piece it shows.
class RecordingDominoTileView : public Engine::Component,
                                public VornTemplates::Domino::View::IDominoTileView {
public:
    explicit RecordingDominoTileView(VornTemplates::Domino::Controller::DominoTileWorld* tile = nullptr)
        : worldTile(tile) {}

    VornTemplates::Domino::Controller::DominoTileWorld* WorldTile() const override { return worldTile; }

    // Not owned, and null by default; a test can point it at another piece at any time.
    VornTemplates::Domino::Controller::DominoTileWorld* worldTile;
};
