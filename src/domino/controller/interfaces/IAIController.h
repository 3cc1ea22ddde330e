#pragma once

namespace VornTemplates::Domino::Controller {

// The computer opponent.
class IAIController {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::IAIController";

    virtual ~IAIController() = default;

    // Starts the computer's delayed move.
    virtual void StartMoveLogic() = 0;
};

}  // namespace VornTemplates::Domino::Controller
