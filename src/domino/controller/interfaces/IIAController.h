#pragma once

namespace VornTemplates::Domino::Controller {

// The computer opponent.
class IIAController {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::IIAController";

    virtual ~IIAController() = default;

    // Starts the computer's delayed move.
    virtual void StartMoveLogic() = 0;
};

}  // namespace VornTemplates::Domino::Controller
