#pragma once

#include "domino/model/Bounds.h"

namespace VornTemplates::Domino::Controller {

// Frames the laid tiles.
class ICameraController {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::ICameraController";

    virtual ~ICameraController() = default;

    virtual void AdjustCameraToBounds(const Model::Bounds& bounds) = 0;
    virtual void Reset() = 0;
};

}  // namespace VornTemplates::Domino::Controller
