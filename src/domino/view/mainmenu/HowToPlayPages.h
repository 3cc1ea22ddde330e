#pragma once

#include <string>
#include <vector>

#include "domino/controller/DominoSettings.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::View {

// What the how-to-play panel says: the rules of this game on three pages and the other games on a fourth,
// each with a few tiles as pictures. The numbers come from the match settings so the pages never disagree
// with the match.
class HowToPlayPages {
public:
    struct Page {
        std::string title;
        // May hold the text markup (<br>, <b>).
        std::string text;
        // Sprite names of the tiles pictured under the text, left to right.
        std::vector<std::string> tiles;
        // Laid end to end on their sides, as a line of play, instead of standing side by side. Each
        // tile's turn in degrees (counter-clockwise) goes with it.
        bool line = false;
        std::vector<float> angles;
    };

    static std::vector<Page> Pages(const Controller::DominoSettings& settings);

    // One page filling `parent`: the title at the top, the text below it and the row of tiles at the
    // bottom. The page is left active; the pager decides which one shows.
    static Engine::Node* BuildPage(const Page& page, Engine::Node* parent);
};

}  // namespace VornTemplates::Domino::View
