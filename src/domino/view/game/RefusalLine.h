#pragma once

#include "domino/model/match/Refusal.h"

namespace VornTemplates::Domino::View {

// The short line over the table that says why the match turned down what the player tried: a move, a
// draw from the boneyard, anything out of turn. Its words are the match's own sentence for the reason,
// so the screen never words a reason of its own; a taken action (None) shows nothing.
void ShowRefusal(Model::Refusal refusal);

}  // namespace VornTemplates::Domino::View
