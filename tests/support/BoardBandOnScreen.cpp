/*
 * Starts from the whole window and narrows it: a shown top row pulls the band's top down to its
 * lower edge, and a shown bottom row pushes the band's bottom up to its upper edge. Heights grow
 * upwards.
 */
#include "support/BoardBandOnScreen.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"

namespace {
// The null test comes first because a row may not exist in the scene.
bool Shows(const Engine::Node* node) {
    return node != nullptr && node->ActiveInHierarchy() && !OutsideWindow(BoxOnScreen(node));
}
}  // namespace

ScreenBox BoardBandOnScreen() {
    ScreenBox band{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                   static_cast<float>(Engine::Screen::Height())};
    for (const char* above : {"TopBar", "MenuButton", "RootAI"}) {
        if (const Engine::Node* node = Engine::Node::Find(above); Shows(node)) {
            band.top = std::min(band.top, BoxOnScreen(node).bottom);
        }
    }
    for (const char* below : {"RootPlayer", "OpenEnds", "Statistics", "BoneyardPanel", "HouseAdBanner"}) {
        if (const Engine::Node* node = Engine::Node::Find(below); Shows(node)) {
            band.bottom = std::max(band.bottom, BoxOnScreen(node).top);
        }
    }
    return band;
}
