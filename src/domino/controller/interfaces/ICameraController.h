#pragma once

#include <span>

#include "domino/model/Bounds.h"
#include "engine/core/Vector3.h"

namespace VornTemplates::Domino::Controller {

// Frames the laid tiles.
class ICameraController {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::ICameraController";

    virtual ~ICameraController() = default;

    // `bounds` is the box around the laid tiles' edges.
    virtual void AdjustCameraToBounds(const Model::Bounds& bounds) = 0;
    virtual void Reset() = 0;
    // While something lies over part of the board (the boneyard panel), the laid tiles are framed in
    // the band between these heights, given as shares of the screen height from the bottom. (0, 1)
    // frames them over the whole screen again.
    virtual void FrameWithin(float bottom, float top) = 0;
    // The band the line of play is laid out for (shares of the screen height, as above): the room
    // between the rows along the top and the bottom, without what lies over it only for a while.
    virtual void LineRoom(float bottom, float top) = 0;
    // That band's width over its height on the screen.
    virtual float LineRoomAspect() const = 0;
    // Places shown on the board for a while (where a tapped tile may go, the keys' preview), as board
    // positions of a tile's centre: they are framed with the laid tiles until an empty list clears them.
    virtual void KeepInView(std::span<const Engine::Vector3> places) = 0;
};

}  // namespace VornTemplates::Domino::Controller
