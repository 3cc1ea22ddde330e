#pragma once

#include "domino/controller/interfaces/IRepositionTile.h"
#include "domino/model/TileFacing.h"
#include "engine/core/Vector3.h"

namespace VornTemplates::Domino::Controller {

// Keeps the line of play inside the board. The rules always continue a line straight on; when the tile
// just played would land past the limits, this turns the line: a vertical line that runs too far up or
// down goes on sideways, a horizontal one that runs too far left or right goes on up or down. Only the
// tile just played is moved. Registers itself as the game's IRepositionTile when created.
class RepositionTilesWithWeight final : public IRepositionTile {
public:
    RepositionTilesWithWeight();

    void RepositionTiles(DominoTileWorld* boardTile, DominoTileWorld* move) override;

    void ToLeft(DominoTileWorld* boardTile, DominoTileWorld* move, bool upMovement);
    void ToRight(DominoTileWorld* boardToken, DominoTileWorld* move, bool upMovement);
    void ToUp(DominoTileWorld* boardTile, DominoTileWorld* move);
    void ToDown(DominoTileWorld* boardToken, DominoTileWorld* move, bool right);

    // Turns the tile to `rotation1` when its up end matches the board tile's open value, to `rotation2`
    // when its down end does, and then moves it; a tile matching neither is left as the rules put it.
    void HandleMovement(DominoTileWorld* boardTile, DominoTileWorld* move, int lastFreeValue, int moveValue,
                        Engine::Vector3 position, Model::TileFacing rotation1, Model::TileFacing rotation2);
    // The same choice of facing, but the tile moves in every case.
    void HandleVerticalMovement(DominoTileWorld* boardTile, DominoTileWorld* move, int lastFreeValue,
                                int moveValue, Engine::Vector3 position, Model::TileFacing rotation1,
                                Model::TileFacing rotation2);

    // Board units from the origin, where the first tile lies; reaching a limit exactly does not bend.
    static constexpr float kVerticalLimit = 4.0f;
    static constexpr float kHorizontalLimit = 3.0f;

    struct Limits {
        float vertical = kVerticalLimit;
        float horizontal = kHorizontalLimit;
    };
    // Limits whose bent line has about the shape of a band `aspect` times as wide as it is high: the
    // line keeps its length before it folds (the two limits add up as the defaults do), and the
    // defaults belong to a band 0.8 times as wide as high. Each limit is at least one tile.
    static Limits LimitsFor(float aspect);
    // For the tiles laid from now on (the match sets them at each deal).
    void SetLimits(Limits limits) { _limits = limits; }
    Limits CurrentLimits() const { return _limits; }

private:
    Limits _limits;
};

}  // namespace VornTemplates::Domino::Controller
