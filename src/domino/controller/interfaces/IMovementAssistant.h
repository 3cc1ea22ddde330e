/*
 * Abstract access to the move hint: TurnController hides it first, then restarts its idle wait for
 * the human.
 */
#pragma once

namespace VornTemplates::Domino::View {

// The move hint.
class IMovementAssistant {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IMovementAssistant";

    virtual ~IMovementAssistant() = default;

    virtual void Hide() = 0;
    virtual void StartAssistantTimer() = 0;
};

}  // namespace VornTemplates::Domino::View
