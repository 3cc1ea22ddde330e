/*
 * Saves the current preference store from a render-phase hook, whose second callback reports when
 * OnFrame would have nothing to do.
 */
#include "engine/platform/PreferenceAutosave.h"

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"

namespace Engine {

void PreferenceAutosave::Start(Runtime& runtime) {
    runtime.Extension<PreferenceAutosave>();
}

PreferenceAutosave::PreferenceAutosave(Runtime& runtime)
    : _frameHook(runtime.AddHook(
          FramePhase::Render, [this] { OnFrame(); },
          [this] {
              return !Preferences::Store().HasUnsavedChanges() || Time::RealTimeSinceStartup() < _nextSave;
          })) {}

void PreferenceAutosave::OnFrame() {
    IPreferenceStore& store = Preferences::Store();
    // Repeats the idle test, so a frame that runs for another reason writes nothing.
    if (!store.HasUnsavedChanges()) {
        return;
    }
    const double now = Time::RealTimeSinceStartup();
    if (now < _nextSave) {
        return;
    }
    const bool saved = store.Save();
    ++_saves;
    // After a save at 10.0 s the next may come at 10.5 s, after a failure at 40.0 s.
    _nextSave = now + (saved ? kMinimumSeconds : kRetrySeconds);
}

}  // namespace Engine
