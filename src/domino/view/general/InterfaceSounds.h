#pragma once

#include <functional>

namespace VornTemplates::Domino::View {

// The sounds of the interface itself: a button's press and a popup coming up. The views only say which
// one is due; the player the scene installs decides whether it is heard (the options' menu-sound
// switch). Without a player they are silent. The player belongs to the current runtime.
class InterfaceSounds {
public:
    enum class Kind { Button, Popup };

    static void Use(std::function<void(Kind)> player);
    static void Play(Kind kind);
};

}  // namespace VornTemplates::Domino::View
