#pragma once

struct AppSettings;

namespace Engine {
class Node;
}

namespace Scenes {

// The named objects the application services look up, each a root that survives scene changes.
class ServiceObjects {
public:
    // "SETTINGS", carrying the loaded configuration. A second call replaces the values on the object
    // that exists.
    static Engine::Node* CreateSettings(const AppSettings& values);
    // "ManagerAudio", with the menu sounds "button" and "popup". Kept when it exists already.
    static Engine::Node* CreateAudio();
    // "ManagerReview" on a canvas of its own over the game, with the hidden review question.
    static Engine::Node* CreateReview();
};

}  // namespace Scenes
