/*
 * Adds the loaded game content and a recording browser opener to the services fixture, and offers
 * taps and queries for tests of whole launches. Taps go through the event system at the node's
 * position in the main view.
 */
#include "support/LaunchFixture.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/platform/Browser.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "integration/ManagerReview.h"

void LaunchFixture::SetUp() {
    ServicesFixture::SetUp();
    auto loaded = VornTemplates::Domino::Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    content = loaded.Value();
    Engine::Browser::InstallOpener([this](const std::string& address) {
        opened.push_back(address);
        // Returning true reports the page as opened.
        return true;
    });
}

Engine::Vector2 LaunchFixture::ScreenOf(const Engine::Node* node) {
    const Engine::Vector3 at =
        runtime->Extension<Engine::RenderSystem>().MainView().WorldToScreen(node->Position());
    return {at.x, at.y};
}

void LaunchFixture::Tap(const Engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const Engine::Vector2 at = ScreenOf(node);
    Engine::EventSystem::Current().PointerDown(at);
    StepFrame(kFrame);
    Engine::EventSystem::Current().PointerUp(at);
    StepSeconds(1.0, kFrame);
}

bool LaunchFixture::ReviewShown() const {
    const ManagerReview* review = ManagerReview::Instance();
    // With no manager the review counts as not shown, so this can be asked before one exists.
    return review != nullptr && review->menuReview->ActiveInHierarchy();
}

int LaunchFixture::Count(const std::string& line) const {
    const std::vector<std::string> lines = LogLines();
    // Counts lines equal to the text; a longer line that contains it does not count.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
