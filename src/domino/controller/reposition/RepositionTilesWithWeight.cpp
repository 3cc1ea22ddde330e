#include "domino/controller/reposition/RepositionTilesWithWeight.h"

#include <algorithm>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/Debug.h"
#include "domino/model/ServiceLocator.h"

namespace VornTemplates::Domino::Controller {

namespace {
using Model::TileFacing;

// The bent line stays flat on the board whatever depth the anchor tile has.
Engine::Vector3 Flat(Engine::Vector3 position) {
    position.z = 0.0f;
    return position;
}

int LastFreeValue(const DominoTileWorld* tile) {
    return tile->Model.LastFreeValue;
}
int UpValue(const DominoTileWorld* tile) {
    return tile->Model.UpValue;
}
}  // namespace

RepositionTilesWithWeight::Limits RepositionTilesWithWeight::LimitsFor(float aspect) {
    // The bent line spans about (2 h + 2) across and (2 v + 2) along the height; h + v stays as the
    // defaults have it.
    constexpr float kSum = kVerticalLimit + kHorizontalLimit;
    constexpr float kLeast = 1.0f;
    if (!(aspect > 0.0f)) {
        return {};
    }
    const float vertical = std::clamp((kSum + 2.0f) / (1.0f + aspect) - 1.0f, kLeast, kSum - kLeast);
    return {vertical, kSum - vertical};
}

RepositionTilesWithWeight::RepositionTilesWithWeight() {
    Model::ServiceLocator::Instance().Set<IRepositionTile>(this);
}

void RepositionTilesWithWeight::RepositionTiles(DominoTileWorld* boardTile, DominoTileWorld* move) {
    if (boardTile == nullptr || move == nullptr) {
        return;
    }
    // A double sits across the line and a tile laid on one is already offset by the rules: bending
    // either would pull the line apart.
    if (move->Model.IsEqualValue() || boardTile->Model.IsEqualValue()) {
        return;
    }
    // A tile that was never laid has no target to measure.
    if (!move->MovementValidation.has_value()) {
        return;
    }
    const Engine::Vector3 target = move->MovementValidation->Position;
    const TileFacing facing = move->RotationHandler.Rotation;
    if (facing == TileFacing::Up || facing == TileFacing::Down) {
        if (target.y > 0.0f && target.y > _limits.vertical) {
            ToLeft(boardTile, move, true);
        } else if (target.y <= 0.0f && target.y < -_limits.vertical) {
            ToRight(boardTile, move, false);
        }
        return;
    }
    if (facing == TileFacing::Right || facing == TileFacing::Left) {
        if (target.x > 0.0f && target.x > _limits.horizontal) {
            if (target.y < _limits.vertical) {
                ToUp(boardTile, move);
            } else {
                ToDown(boardTile, move, true);
            }
        } else if (target.x <= 0.0f && target.x < -_limits.horizontal) {
            ToDown(boardTile, move, false);
        }
    }
}

void RepositionTilesWithWeight::ToLeft(DominoTileWorld* boardTile, DominoTileWorld* move,
                                       bool /*upMovement*/) {
    Model::Debug::Log("Down to Left");
    HandleMovement(boardTile, move, LastFreeValue(boardTile), UpValue(move),
                   Flat(boardTile->PositionHelper.GetPosUpLef()), TileFacing::Left, TileFacing::Right);
}

void RepositionTilesWithWeight::ToRight(DominoTileWorld* boardToken, DominoTileWorld* move,
                                        bool /*upMovement*/) {
    Model::Debug::Log("DOWN RIGHT");
    HandleMovement(boardToken, move, LastFreeValue(boardToken), UpValue(move),
                   Flat(boardToken->PositionHelper.GetPosDownToRight()), TileFacing::Left, TileFacing::Right);
}

void RepositionTilesWithWeight::ToUp(DominoTileWorld* boardTile, DominoTileWorld* move) {
    Model::Debug::Log("TO Down");
    HandleVerticalMovement(boardTile, move, LastFreeValue(boardTile), UpValue(move),
                           Flat(boardTile->PositionHelper.GetPosDownRight()), TileFacing::Down,
                           TileFacing::Up);
}

void RepositionTilesWithWeight::ToDown(DominoTileWorld* boardToken, DominoTileWorld* move, bool right) {
    Model::Debug::Log(right ? "TO Down : RIGHT" : "TO Down : LEFT");
    const Engine::Vector3 position = right ? boardToken->PositionHelper.ReorderToDownRight()
                                           : boardToken->PositionHelper.ReorderToDownLeft();
    HandleVerticalMovement(boardToken, move, LastFreeValue(boardToken), UpValue(move), Flat(position),
                           TileFacing::Up, TileFacing::Down);
}

void RepositionTilesWithWeight::HandleMovement(DominoTileWorld* boardTile, DominoTileWorld* move,
                                               int lastFreeValue, int moveValue, Engine::Vector3 position,
                                               TileFacing rotation1, TileFacing rotation2) {
    TileFacing facing;
    if (moveValue == lastFreeValue) {
        facing = rotation1;
    } else if (LastFreeValue(boardTile) == move->Model.DownValue) {
        facing = rotation2;
    } else {
        return;
    }
    move->SetRotation(facing);
    move->SetPosition(position);
}

void RepositionTilesWithWeight::HandleVerticalMovement(DominoTileWorld* boardTile, DominoTileWorld* move,
                                                       int lastFreeValue, int moveValue,
                                                       Engine::Vector3 position, TileFacing rotation1,
                                                       TileFacing rotation2) {
    // Turning through the handler alone still tells its listeners, the shadow among them.
    if (moveValue == lastFreeValue) {
        move->RotationHandler.SetRotation(rotation1);
    } else if (LastFreeValue(boardTile) == move->Model.DownValue) {
        move->RotationHandler.SetRotation(rotation2);
    }
    move->SetPosition(position);
}

}  // namespace VornTemplates::Domino::Controller
