#pragma once

#include "support/ScreenBox.h"

// The band the board keeps to, as the screen shows it now: between the rows along the top (the score
// bar, the menu button, the computer's row) and those along the bottom (the hand, the counters, the
// open-end line, the boneyard panel, an ad banner). The rows themselves count where they show, even
// partly: a tile flying to or from a hand crosses the board on its way.
ScreenBox BoardBandOnScreen();
