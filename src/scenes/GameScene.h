#pragma once

namespace VornTemplates::Domino::Controller {
struct GameContent;
}

namespace Scenes {

// What a run asks of the game scene beyond the data files.
struct GameSceneOptions {
    // The developers' cheats panel (key C); a player's game has none.
    bool cheats = false;
};

// The one scene of the game: the table and its camera, the board pieces, the match's controllers, and
// the interface over them (hands, boneyard, scores, countdown, menus and popups).
class GameScene {
public:
    static constexpr const char* kName = "Game";

    // Registers the builder with the current runtime. `content` must outlive the scene.
    static void Register(const VornTemplates::Domino::Controller::GameContent& content,
                         GameSceneOptions options = {});
};

}  // namespace Scenes
