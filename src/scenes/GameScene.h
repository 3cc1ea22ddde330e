#pragma once

namespace VornTemplates::Domino::Controller {
struct GameContent;
}

namespace Scenes {

// The one scene of the game: the table and its camera, the board pieces, the match's controllers, and
// the interface over them (hands, boneyard, scores, countdown, menus and popups).
class GameScene {
public:
    static constexpr const char* kName = "Game";

    // Registers the builder with the current runtime. `content` must outlive the scene.
    static void Register(const VornTemplates::Domino::Controller::GameContent& content);
};

}  // namespace Scenes
