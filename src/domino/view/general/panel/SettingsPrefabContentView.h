#pragma once

#include "engine/core/Component.h"

namespace Engine {
class AudioMixer;
class Slider;
class Toggle;
}  // namespace Engine

namespace VornTemplates::Domino::View {

// The body of the settings windows: a volume slider and a mute switch for the effects and another pair
// for the music. They drive the mixer's group levels and are remembered in the preference store.
// Every time the content is shown it reads the store again, so the menu's settings and the in-game
// settings always show the same switches and levels.
class SettingsPrefabContentView final : public Engine::Component {
public:
    static constexpr const char* K_VOLFX_MIXER_KEY = "VolFX";
    static constexpr const char* K_VOLMUSIC_MIXER_KEY = "VolMusic";
    static constexpr const char* K_VOL_FX_PREFS_KEY = "VolFXData";
    static constexpr const char* K_VOL_MUSIC_PREFS_KEY = "VolMusicData";
    static constexpr const char* K_MUTE_MUSIC_PREFS_KEY = "MutedMusicData";
    static constexpr const char* K_MUTE_FX_PREFS_KEY = "MutedFXData";
    // A slider level that was never stored: a fresh install starts at full volume, not in silence.
    static constexpr float kDefaultVolume = 1.0f;

    // The template's controls are assigned after the component is added, so hooking them up waits
    // for the first frame the content runs.
    void Start() override;
    void OnEnable() override;

    void ChangeVolumeFX(float v);
    void ChangeVolumeMusic(float v);
    void SetMuteFX(bool value);
    void SetMuteMusic(bool value);
    // The mixer levels in decibels: silence while the switch is on (the stored mute for a content
    // without switches), otherwise the stored slider level through the same curve the sliders use, so
    // turning a mute off brings back what the slider shows.
    float GetFXVol() const;
    float GetMusicVol() const;

    // Set by the template.
    Engine::Slider* _volumeFX = nullptr;
    Engine::Slider* _volumeMusic = nullptr;
    Engine::Toggle* _muteFX = nullptr;
    Engine::Toggle* _muteMusic = nullptr;
    // The runtime's own mixer when left empty.
    Engine::AudioMixer* _mixer = nullptr;

private:
    void LoadStored();
    Engine::AudioMixer& Mixer() const;
    static float StoredLevel(const char* key);
    static bool StoredMute(const char* key);

    bool _started = false;
};

}  // namespace VornTemplates::Domino::View
