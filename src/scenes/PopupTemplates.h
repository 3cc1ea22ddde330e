#pragma once

#include "engine/core/Template.h"

namespace Scenes {

// The window every popup is made from: a shade over the table, a panel with a title, a description,
// room for body content and three button slots (more are made from a spare-button template).
Engine::Template PopupWindowTemplate();

// The settings' body: a volume slider and a mute switch for the music and for the effects.
Engine::Template SettingsContentTemplate();

}  // namespace Scenes
