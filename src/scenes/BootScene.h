#pragma once

struct AppSettings;

namespace Scenes {

// The scene the application starts in: the loading panel over a plain background, the service
// objects (settings, audio, review, the consent dialog's canvas) that live on into the game scene,
// and the loader that brings the services up and then loads the game scene.
class BootScene {
public:
    static constexpr const char* kName = "Boot";

    // Registers the builder with the current runtime. `settings` must outlive the scene.
    static void Register(const AppSettings& settings);
    // The service objects alone, for a start that goes straight to the game scene.
    static void CreateServiceObjects(const AppSettings& settings);
};

}  // namespace Scenes
