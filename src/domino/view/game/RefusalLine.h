#pragma once

#include "domino/model/match/Refusal.h"

namespace VornTemplates::Domino::Controller {
class DominoTileWorld;
}  // namespace VornTemplates::Domino::Controller

namespace VornTemplates::Domino::View {

// The short line over the table that says why the match turned down what the player tried: a move, a
// draw from the boneyard, anything out of turn. Its words are the match's own sentence for the reason,
// so the screen never words a reason of its own; a taken action (None) shows nothing.
void ShowRefusal(Model::Refusal refusal);

// Asks the match whether the player may draw now (that boneyard tile, or any with null) and, when it
// says no, shows its reason. True when the draw was refused; false as well when no match is played.
bool RefuseDraw(const Controller::DominoTileWorld* tile);

}  // namespace VornTemplates::Domino::View
