#pragma once

namespace VornTemplates::Domino::Model {

// How a match ended for the human: passed the target first, was passed, or ran out of time (a loss
// whatever the scores said).
enum class MatchOutcome { Won, Lost, LostOnTime };

}  // namespace VornTemplates::Domino::Model
