#pragma once

#include "engine/core/Template.h"

namespace VornTemplates::Domino::View {
class StatisticsPageView;
}

namespace Scenes {

// The window every popup is made from: a shade over the table, a panel with a title, a description,
// room for body content and three button slots (more are made from a spare-button template).
Engine::Template PopupWindowTemplate();

// The settings' body: a volume slider and a mute switch for the music and for the effects.
Engine::Template SettingsContentTemplate();

// The Statistics page's body: the player's record, a row per figure and a column per level, read
// from the save store. The page is told of the table, so that a reset can show the cleared figures.
Engine::Template StatisticsContentTemplate(VornTemplates::Domino::View::StatisticsPageView* page);
// Its height in canvas units: the header and a row per figure.
float StatisticsContentHeight();

}  // namespace Scenes
