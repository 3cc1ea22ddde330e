/*
 * Builds the settings panel over a canvas and checks that the stored preferences, the sliders, the
 * mute switches and the mixer levels agree. Build creates the controls, hands them to the view and
 * steps one frame, after which the controls show what was stored. The tests then press controls
 * through the event system and read back the mixer and the preferences. Both are reached through
 * global accessors, so a test must store its values before it calls Build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "MenuViewFixture.h"
#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Node.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using Engine::Node;
using VornTemplates::Domino::View::SettingsPrefabContentView;
using Settings = SettingsPrefabContentView;

Engine::IPreferenceStore& Prefs() {
    return Engine::Preferences::Store();
}

// The 1000 lies far from every level expected here, so if GetFloat leaves the value alone, the
// comparison fails instead of passing by chance.
float MixerLevel(const char* parameter) {
    float value = 1000.0f;
    Engine::AudioSystem::Current().Mixer().GetFloat(parameter, value);
    return value;
}

// Two sliders over two switches, stacked in the middle of the canvas.
class SettingsPrefabContentViewTest : public MenuViewFixture {
protected:
    // Puts both sliders at sliderStart, as a template would leave them. All four controls are
    // assigned before the frame is stepped, so the view has them when that frame runs.
    SettingsPrefabContentView* Build(float sliderStart = 0.0f) {
        Node* root = MakeRect("Settings", {800.0f, 600.0f}, canvas);
        content = root->AddComponent<SettingsPrefabContentView>();
        content->_volumeFX = MakeSlider("VolumeFX", root, 200.0f, sliderStart);
        content->_volumeMusic = MakeSlider("VolumeMusic", root, 100.0f, sliderStart);
        content->_muteFX = MakeToggle("MuteFX", root, -100.0f);
        content->_muteMusic = MakeToggle("MuteMusic", root, -200.0f);
        StepFrame();
        return content;
    }

    Engine::Slider* MakeSlider(const char* name, Node* parent, float y, float start) {
        Node* node = MakeRect(name, {600.0f, 60.0f}, parent, {0.0f, y});
        node->AddComponent<Engine::Image>();
        auto* slider = node->AddComponent<Engine::Slider>();
        // Set silently, so that the starting position does not count as a change made by the
        // player.
        slider->SetValueWithoutNotify(start);
        return slider;
    }

    Engine::Toggle* MakeToggle(const char* name, Node* parent, float y) {
        Node* node = MakeRect(name, {120.0f, 60.0f}, parent, {0.0f, y});
        node->AddComponent<Engine::Image>();
        return node->AddComponent<Engine::Toggle>();
    }

    // Presses the slider's track at `share` of its width from the left.
    static void PressSlider(Engine::Slider* slider, float share) {
        const Engine::Rect r = slider->GetNode()->GetComponent<Engine::RectTransform>()->GetRect();
        // The press point is worked out in the slider's own space and then taken to the world.
        // With r.x at -300 and a width of 600, a share of 0.25 gives x = -150.
        const Engine::Vector3 world = slider->GetNode()->TransformPoint({r.x + share * r.width, 0.0f, 0.0f});
        Engine::EventSystem::Current().PointerDown(ScreenPoint(world));
        Engine::EventSystem::Current().PointerUp(ScreenPoint(world));
        // Dispatch comes after both halves of the press, because the tests read the result as soon
        // as this returns, without stepping a frame.
        Engine::EventSystem::Current().Dispatch();
    }

    // The panel from the latest Build. Once its node is destroyed, it must not be read until Build
    // sets it again.
    SettingsPrefabContentView* content = nullptr;
};

TEST_F(SettingsPrefabContentViewTest, StartsFromWhatIsStored) {
    struct Case {
        const char* name;
        // Empty means the key is never written, which differs from a stored 0: a missing level
        // opens at 1, a stored 0 stays at 0.
        std::optional<float> storedFX;
        std::optional<float> storedMusic;
        bool storedMutes;
        float sliderStart;  // where the template leaves its sliders
        float fxSlider;
        float musicSlider;
    };
    const Case cases[] = {
        // A fresh install plays at full volume instead of in silence.
        {"fresh install", std::nullopt, std::nullopt, false, 0.0f, 1.0f, 1.0f},
        {"stored levels", 0.25f, 1.0f, false, 0.0f, 0.25f, 1.0f},
        // A slider that already shows the stored level still sets the mixer.
        {"template already there", 0.25f, 0.25f, false, 0.25f, 0.25f, 0.25f},
        // A stored mute stays: the switch shows it and the group stays silent.
        {"stored mutes", 0.25f, 0.0f, true, 0.0f, 0.25f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps the keys of one case out of the next.
        Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
        // The mixer outlives the cases. Without this marker, a level left by the previous case
        // could pass for one that the new panel had set.
        Engine::AudioSystem::Current().Mixer().SetFloat(Settings::K_VOLFX_MIXER_KEY, 5.0f);
        Engine::AudioSystem::Current().Mixer().SetFloat(Settings::K_VOLMUSIC_MIXER_KEY, 5.0f);
        if (c.storedFX) {
            Prefs().SetFloat(Settings::K_VOL_FX_PREFS_KEY, *c.storedFX);
        }
        if (c.storedMusic) {
            Prefs().SetFloat(Settings::K_VOL_MUSIC_PREFS_KEY, *c.storedMusic);
        }
        if (c.storedMutes) {
            Prefs().SetInt(Settings::K_MUTE_FX_PREFS_KEY, 1);
            Prefs().SetInt(Settings::K_MUTE_MUSIC_PREFS_KEY, 1);
        }

        Build(c.sliderStart);
        EXPECT_FLOAT_EQ(content->_volumeFX->Value(), c.fxSlider);
        EXPECT_FLOAT_EQ(content->_volumeMusic->Value(), c.musicSlider);
        const float silent = Engine::kSilentDecibels;
        // A mute wins over the slider: with 0.25 stored and muted, the slider shows 0.25 while the
        // mixer is at the silent level.
        EXPECT_FLOAT_EQ(MixerLevel(Settings::K_VOLFX_MIXER_KEY),
                        c.storedMutes ? silent : Engine::VolumeSliderToDecibels(c.fxSlider));
        EXPECT_FLOAT_EQ(MixerLevel(Settings::K_VOLMUSIC_MIXER_KEY),
                        c.storedMutes ? silent : Engine::VolumeSliderToDecibels(c.musicSlider));
        EXPECT_EQ(content->_muteFX->IsOn(), c.storedMutes);
        EXPECT_EQ(content->_muteMusic->IsOn(), c.storedMutes);
        EXPECT_EQ(Prefs().HasKey(Settings::K_MUTE_FX_PREFS_KEY), c.storedMutes);
        // Opening the panel must not write a mute preference by itself, so without a stored mute
        // the fallback of -1 comes back.
        EXPECT_EQ(Prefs().GetInt(Settings::K_MUTE_FX_PREFS_KEY, -1), c.storedMutes ? 1 : -1);
        Node::Destroy(content->GetNode());
        StepFrame();
    }
    // The expectations in the loop use this same function, so one fixed number pins the curve
    // itself.
    EXPECT_FLOAT_EQ(Engine::VolumeSliderToDecibels(0.25f), -40.0f);
}

TEST_F(SettingsPrefabContentViewTest, TheSliderSetsTheLevelAndRemembersIt) {
    Build();
    PressSlider(content->_volumeFX, 0.25f);
    // The press travels through screen coordinates, so the share it lands on is compared with a
    // tolerance.
    EXPECT_NEAR(Prefs().GetFloat(Settings::K_VOL_FX_PREFS_KEY), 0.25f, 0.01f);
    EXPECT_NEAR(MixerLevel(Settings::K_VOLFX_MIXER_KEY), -40.0f, 1.0f);
}

// Muting silences the group and is remembered; unmuting brings back the level the slider shows,
// through the slider's own curve.
TEST_F(SettingsPrefabContentViewTest, TheMuteSwitchSilencesAndRestores) {
    Prefs().SetFloat(Settings::K_VOL_MUSIC_PREFS_KEY, 0.25f);
    Build();
    Click(content->_muteMusic->GetNode());
    EXPECT_FLOAT_EQ(MixerLevel(Settings::K_VOLMUSIC_MIXER_KEY), -80.0f);
    EXPECT_EQ(Prefs().GetInt(Settings::K_MUTE_MUSIC_PREFS_KEY), 1);

    Click(content->_muteMusic->GetNode());
    // On a straight line from -80 to 0, a slider at 0.25 would give -60; the curve gives -40.
    EXPECT_FLOAT_EQ(MixerLevel(Settings::K_VOLMUSIC_MIXER_KEY), -40.0f);
    EXPECT_EQ(Prefs().GetInt(Settings::K_MUTE_MUSIC_PREFS_KEY), 0);
}

// A switch that says muted keeps the group silent while its slider moves.
TEST_F(SettingsPrefabContentViewTest, AMutedGroupStaysSilentWhileItsSliderMoves) {
    Build();
    Click(content->_muteFX->GetNode());
    PressSlider(content->_volumeFX, 0.25f);
    EXPECT_FLOAT_EQ(MixerLevel(Settings::K_VOLFX_MIXER_KEY), -80.0f);
    Click(content->_muteFX->GetNode());
    // The level that returns is the one chosen during the mute, not the full volume the panel
    // opened with.
    EXPECT_NEAR(MixerLevel(Settings::K_VOLFX_MIXER_KEY), -40.0f, 1.0f);
}

}  // namespace
