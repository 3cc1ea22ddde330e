// The on/off switches of the Options window and of the settings, as a player sees them: one look in
// both windows (the same track and knob, the knob at the same end), each track drawn whole, at every
// supported size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/WindowSizes.h"

namespace {

namespace View = VornTemplates::Domino::View;
using Engine::Node;

// One switch as drawn: its track, its knob, and the colours down the middle of the track.
struct SwitchSeen {
    ScreenBox track;
    ScreenBox knob;
    Engine::Color knobColour;
    // The largest difference between two pixels down the track's middle, from a fifth of its height
    // to four fifths: a track drawn whole is one colour there.
    float middleSpread;
};

float Centre(float a, float b) {
    return (a + b) / 2.0f;
}

Engine::Color PixelAt(const Engine::PixelBuffer& shot, float x, float y) {
    return shot.Get(static_cast<int>(x), shot.Height() - 1 - static_cast<int>(y));
}

SwitchSeen Look(const Engine::PixelBuffer& shot, const Node* track, const Node* knob) {
    SwitchSeen seen{BoxOnScreen(track), BoxOnScreen(knob), {}, 0.0f};
    seen.knobColour =
        PixelAt(shot, Centre(seen.knob.left, seen.knob.right), Centre(seen.knob.bottom, seen.knob.top));
    const float x = Centre(seen.track.left, seen.track.right);
    const float height = seen.track.top - seen.track.bottom;
    const Engine::Color first = PixelAt(shot, x, seen.track.bottom + height * 0.2f);
    for (float y = seen.track.bottom + height * 0.2f; y < seen.track.top - height * 0.2f; y += 1.0f) {
        const Engine::Color c = PixelAt(shot, x, y);
        seen.middleSpread = std::max(
            {seen.middleSpread, std::abs(c.r - first.r), std::abs(c.g - first.g), std::abs(c.b - first.b)});
    }
    return seen;
}

// Where the knob sits along its track: -1 at the left end's middle, 0 in the centre.
float KnobPlace(const SwitchSeen& seen) {
    const float half = (seen.track.right - seen.track.left) / 2.0f;
    return (Centre(seen.knob.left, seen.knob.right) - Centre(seen.track.left, seen.track.right)) / half;
}

class SwitchesWindowTest : public GameSceneFixture {
protected:
    static View::SettingsPrefabContentView* SettingsIn(View::PopupView* popup) {
        for (std::size_t i = 0; popup != nullptr && i < popup->_bodyRoot->ChildCount(); ++i) {
            if (auto* content = popup->_bodyRoot->Child(i)->GetComponent<View::SettingsPrefabContentView>()) {
                return content;
            }
        }
        return nullptr;
    }
};

TEST_F(SwitchesWindowTest, TheOptionsAndTheSettingsShowOneSwitchDrawnWholeAtEverySize) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    LoadScene();
    for (const auto& [width, height] : kSupportedWindowSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Resize(width, height);

        Tap(Node::Find("OptionsButton"));
        const Engine::PixelBuffer optionsShot = Shoot("options_" + size);
        const Node* optionsTrack = Node::Find("Haptics")->FindChild("Switch");
        ASSERT_NE(optionsTrack, nullptr);
        const SwitchSeen options = Look(optionsShot, optionsTrack, optionsTrack->FindChild("Slide/Knob"));
        Tap(Node::Find("Options")->FindChild("Window/Close"));

        Tap(Node::Find("Settings"));
        View::SettingsPrefabContentView* settings = SettingsIn(OpenPopup());
        ASSERT_NE(settings, nullptr);
        const Engine::PixelBuffer settingsShot = Shoot("settings_" + size);
        const SwitchSeen mute =
            Look(settingsShot, settings->_muteMusic->GetNode(), settings->_muteMusic->Knob()->GetNode());
        Tap(PopupButton(OpenPopup(), "Close"));

        for (const auto& [name, seen] : {std::pair{"Options", options}, std::pair{"settings", mute}}) {
            EXPECT_TRUE(InsideWindow(seen.track)) << name << " at " << seen.track;
            EXPECT_LT(seen.middleSpread, 0.03f) << name << ": the track is not drawn whole";
            EXPECT_LT(KnobPlace(seen), -0.4f) << name << ": off, the knob sits at the left end";
        }
        const auto same = [](float a, float b) { return std::abs(a - b) <= 1.5f; };
        EXPECT_TRUE(same(options.track.right - options.track.left, mute.track.right - mute.track.left))
            << options.track << " and " << mute.track;
        EXPECT_TRUE(same(options.track.top - options.track.bottom, mute.track.top - mute.track.bottom))
            << options.track << " and " << mute.track;
        EXPECT_TRUE(same(options.knob.right - options.knob.left, mute.knob.right - mute.knob.left))
            << options.knob << " and " << mute.knob;
        EXPECT_NEAR(KnobPlace(options), KnobPlace(mute), 0.03f);
        EXPECT_NEAR(options.knobColour.r, mute.knobColour.r, 0.03f) << "the knob off is the same grey";
        EXPECT_NEAR(options.knobColour.g, mute.knobColour.g, 0.03f);
        EXPECT_NEAR(options.knobColour.b, mute.knobColour.b, 0.03f);
    }
}

}  // namespace
