/*
 * Holds the words of the how-to-play pages and lays each page out as nodes. Pages turns the match
 * settings into plain Page data, and BuildPage turns one Page into a title, a text block and a row
 * of tile pictures under a new root. The two share only the Page struct, so wording can change
 * without touching the layout, but longer text has to fit the fixed font size and area.
 */
#include "domino/view/mainmenu/HowToPlayPages.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

namespace {
// Whole minutes are written as minutes and anything else as seconds, after rounding: 60 gives "1
// minute", 120 gives "2 minutes", 90 and 89.6 both give "90 seconds".
std::string CountdownText(float seconds) {
    const int whole = static_cast<int>(std::lround(seconds));
    if (whole % 60 == 0) {
        const int minutes = whole / 60;
        return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
    }
    return std::to_string(whole) + " seconds";
}

// Where the two anchors differ on an axis the node stretches with its parent and sizeDelta is
// added to that span; where they are equal, sizeDelta is the size itself.
Engine::RectTransform* Rect(Engine::Node* node, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                            Engine::Vector2 sizeDelta, Engine::Vector2 position) {
    auto* rect = node->AddComponent<Engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax, {0.5f, 0.5f});
    rect->SizeDelta(sizeDelta);
    rect->AnchoredPosition(position);
    return rect;
}

// Tiles are twice as tall as they are wide.
constexpr float kTileWidth = 110.0f;
constexpr float kTileGap = 40.0f;
// The share of a page's height under its tiles, standing or lying.
constexpr float kStandingTilesRow = 0.27f;
constexpr float kLyingTilesRow = 0.2f;
}  // namespace

// Only the target score and the countdown come from the settings. Other figures, such as seven
// tiles each or 5 points per tile left, are written into the text and have to be edited here when
// the rules change.
std::vector<HowToPlayPages::Page> HowToPlayPages::Pages(const Controller::DominoSettings& settings) {
    const std::string target = std::to_string(settings.PointsEndMatch);
    // No punctuation right after a styled word: the text would wrap between the two and start a line
    // with it.
    return {
        {"Lay your tiles",
         "You and the computer get seven tiles each. The rest go to the <b>boneyard</b> to draw from.<br>"
         "You always open a game, with any tile you like. A double laid first is the <b>spinner</b> "
         "and tiles can join it on all four sides.<br>"
         "Then drag a tile onto a free end with the same number of pips, or tap it to lay it where it "
         "fits. No tile fits? Draw from the boneyard until one does.",
         {"tile_6_6", "tile_3_6", "tile_1_3"},
         false,
         {}},
        {"Score in fives",
         "After every move the pips on all the open ends of the line are added up. When the total is a "
         "multiple of 5 (5, 10, 15 and so on), the player who just moved scores it.<br>"
         "Here the open ends show 3 and 2, and 3 + 2 = 5 scores five points.<br>"
         "A spinner counts once for every side still free, so a 5|5 spinner with one tile against it adds "
         "15 to the total. Any other double at an end lies across the line and counts once: a 4|4 adds 4.",
         {"tile_3_5", "tile_2_5"},
         true,
         {90.0f, -90.0f}},
        {"Win the match",
         "Play out all your tiles first and you have a <b>domino</b> and score 5 points for every tile "
         "left in the other hand, and a new game is dealt. Scores carry from game to game.<br>"
         "The first player to pass <b>" +
             target + " points</b> wins the match. Be quick, because each game has a countdown of " +
             CountdownText(settings.TimerSecsEndMatch) + " and when it runs out the match is lost.",
         {"tile_0_0", "tile_4_4", "tile_5_5"},
         false,
         {}},
        {"Other rules",
         "<b>Draw</b> has no move points. Go out to score the pips left in the other hand; in a blocked "
         "game the lighter hand scores the other's pips.<br>"
         "<b>Block</b> is Draw with no boneyard. Stuck? You pass.<br>"
         "<b>Fives-and-Threes</b> scores a point for each 5 and each 3 in the open ends (15 scores 8), one "
         "more for going out, and is played to 61.",
         {"tile_5_5", "tile_0_5"},
         false,
         {}},
    };
}

Engine::Node* HowToPlayPages::BuildPage(const Page& page, Engine::Node* parent) {
    Engine::Node* root = Engine::Node::Create("Page", parent);
    Rect(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});

    Engine::Node* title = Engine::Node::Create("Title", root);
    // Hangs from the top edge: 120 high with its centre 80 below that edge, so the title covers 20
    // to 140 units down and is 60 narrower than the page.
    Rect(title, {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 120.0f}, {0.0f, -80.0f});
    auto* titleText = title->AddComponent<Engine::Text>(page.title);
    titleText->FontSize(64.0f);
    titleText->Style(Engine::FontStyle::Bold);
    titleText->RaycastTarget(false);

    // The tiles take the bottom of the page, the words the rest under the title: standing tiles need
    // a little more than their height, a line of play lying on its side half of that.
    const float tilesTop = page.line ? kLyingTilesRow : kStandingTilesRow;
    Engine::Node* body = Engine::Node::Create("Text", root);
    // Stretches from the top of the tile row to 85% of the page height: 0.85 - 0.27 = 0.58 of it
    // above standing tiles, 0.65 above a line of play.
    Rect(body, {0.0f, tilesTop}, {1.0f, 0.85f}, {-80.0f, 0.0f}, {0.0f, 0.0f});
    auto* bodyText = body->AddComponent<Engine::Text>(page.text);
    bodyText->FontSize(40.0f);
    bodyText->Alignment(Engine::TextAnchor::UpperLeft);
    bodyText->RaycastTarget(false);

    Engine::Node* row = Engine::Node::Create("Tiles", root);
    Rect(row, {0.0f, 0.0f}, {1.0f, tilesTop}, {0.0f, 0.0f}, {0.0f, 0.0f});
    const float count = static_cast<float>(page.tiles.size());
    // A line of play lies on its side, each tile touching the next end to end.
    const float step = page.line ? 2.0f * kTileWidth : kTileWidth + kTileGap;
    for (std::size_t i = 0; i < page.tiles.size(); ++i) {
        Engine::Node* tile = Engine::Node::Create(page.tiles[i], row);
        // Centres the row on x = 0. Three standing tiles have a step of 150 and land at -150, 0
        // and 150; two lying ones have a step of 220 and land at -110 and 110.
        const float x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * step;
        Rect(tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {kTileWidth, 2.0f * kTileWidth}, {x, 0.0f});
        // The "Score in fives" page turns its two tiles 90 and -90 degrees, so that the 5 halves
        // meet and 3 and 2 face outwards, as its text says. Tiles without an angle stay upright.
        if (i < page.angles.size()) {
            tile->LocalEulerAngles({0.0f, 0.0f, page.angles[i]});
        }
        auto* image = tile->AddComponent<Engine::Image>(Engine::Sprites::Get(page.tiles[i]));
        image->RaycastTarget(false);
    }
    return root;
}

}  // namespace VornTemplates::Domino::View
