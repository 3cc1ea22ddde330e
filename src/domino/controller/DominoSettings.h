#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Controller {

// The rules' numbers for a match, shared by the match controller, the timer, scoring and the move
// assistant. These are the values of a new asset; the stored asset overrides every one of them.
struct DominoSettings {
    std::int32_t PointsEndMatch = 100;  // a player wins with a score strictly greater
    float TimerSecsEndMatch = 300.0f;
    bool ActiveAssistant = true;
    float AssistantSecsShow = 10.0f;
    float AssistantSecsHide = 5.0f;
    float timeScaleOnDominoFeedback = 0.15f;
    std::int32_t easeScaleOnDominoFeedback = 81;  // ease number: BackOut
    float timeMoveOnDominoFeedback = 0.12f;
    std::int32_t easeMoveOnDominoFeedback = 30;  // ease number: CubicIn
    // The Expert's thinking for one move: at most this many milliseconds of search, at most this many
    // games played out.
    std::int32_t ExpertThinkMs = 200;
    std::int32_t ExpertPlayouts = 2000;

    bool operator==(const DominoSettings&) const = default;
};

}  // namespace VornTemplates::Domino::Controller
