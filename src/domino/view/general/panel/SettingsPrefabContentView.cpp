#include "domino/view/general/panel/SettingsPrefabContentView.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace VornTemplates::Domino::View {

namespace {
Engine::IPreferenceStore& Prefs() {
    return Engine::Preferences::Store();
}
}  // namespace

void SettingsPrefabContentView::Start() {
    if (_volumeFX != nullptr) {
        _volumeFX->OnValueChanged().AddListener([this](float v) { ChangeVolumeFX(v); });
    }
    if (_volumeMusic != nullptr) {
        _volumeMusic->OnValueChanged().AddListener([this](float v) { ChangeVolumeMusic(v); });
    }
    if (_muteFX != nullptr) {
        _muteFX->OnValueChanged().AddListener([this](bool on) { SetMuteFX(on); });
    }
    if (_muteMusic != nullptr) {
        _muteMusic->OnValueChanged().AddListener([this](bool on) { SetMuteMusic(on); });
    }

    _started = true;
    LoadStored();
}

void SettingsPrefabContentView::OnEnable() {
    // Before the first frame the template has not handed over its controls yet; Start loads then.
    if (_started) {
        LoadStored();
    }
}

void SettingsPrefabContentView::LoadStored() {
    // The listeners are already attached, so every control that moves here also updates the mixer.
    if (_muteFX != nullptr) {
        _muteFX->IsOn(StoredMute(K_MUTE_FX_PREFS_KEY));
    }
    if (_volumeFX != nullptr) {
        _volumeFX->Value(StoredLevel(K_VOL_FX_PREFS_KEY));
    }
    if (_muteMusic != nullptr) {
        _muteMusic->IsOn(StoredMute(K_MUTE_MUSIC_PREFS_KEY));
    }
    if (_volumeMusic != nullptr) {
        _volumeMusic->Value(StoredLevel(K_VOL_MUSIC_PREFS_KEY));
    }
    // A control that already showed the stored value ran no listener; the mixer still has to hear it.
    Mixer().SetFloat(K_VOLFX_MIXER_KEY, GetFXVol());
    Mixer().SetFloat(K_VOLMUSIC_MIXER_KEY, GetMusicVol());
}

void SettingsPrefabContentView::ChangeVolumeFX(float v) {
    Prefs().SetFloat(K_VOL_FX_PREFS_KEY, v);
    // A muted group stays silent while its slider moves; the new level is heard once unmuted.
    Mixer().SetFloat(K_VOLFX_MIXER_KEY, GetFXVol());
}

void SettingsPrefabContentView::ChangeVolumeMusic(float v) {
    Prefs().SetFloat(K_VOL_MUSIC_PREFS_KEY, v);
    Mixer().SetFloat(K_VOLMUSIC_MIXER_KEY, GetMusicVol());
}

void SettingsPrefabContentView::SetMuteFX(bool value) {
    Mixer().SetFloat(K_VOLFX_MIXER_KEY, GetFXVol());
    Prefs().SetInt(K_MUTE_FX_PREFS_KEY, value ? 1 : 0);
}

void SettingsPrefabContentView::SetMuteMusic(bool value) {
    Mixer().SetFloat(K_VOLMUSIC_MIXER_KEY, GetMusicVol());
    Prefs().SetInt(K_MUTE_MUSIC_PREFS_KEY, value ? 1 : 0);
}

float SettingsPrefabContentView::GetFXVol() const {
    if (_muteFX != nullptr ? _muteFX->IsOn() : StoredMute(K_MUTE_FX_PREFS_KEY)) {
        return Engine::kSilentDecibels;
    }
    return Engine::VolumeSliderToDecibels(StoredLevel(K_VOL_FX_PREFS_KEY));
}

float SettingsPrefabContentView::GetMusicVol() const {
    if (_muteMusic != nullptr ? _muteMusic->IsOn() : StoredMute(K_MUTE_MUSIC_PREFS_KEY)) {
        return Engine::kSilentDecibels;
    }
    return Engine::VolumeSliderToDecibels(StoredLevel(K_VOL_MUSIC_PREFS_KEY));
}

Engine::AudioMixer& SettingsPrefabContentView::Mixer() const {
    return _mixer != nullptr ? *_mixer : Engine::AudioSystem::Current().Mixer();
}

float SettingsPrefabContentView::StoredLevel(const char* key) {
    return Prefs().GetFloat(key, kDefaultVolume);
}

bool SettingsPrefabContentView::StoredMute(const char* key) {
    return Prefs().GetInt(key) == 1;
}

}  // namespace VornTemplates::Domino::View
