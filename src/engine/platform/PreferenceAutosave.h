#pragma once

#include <cstddef>

#include "engine/core/HookHandle.h"
#include "engine/core/Runtime.h"

namespace Engine {

// Writes the process's preference store out soon after a setting changes, so that a crash or a kill
// loses at most the last moment's changes instead of everything since the start. A slider dragged
// across changes its value every frame: the saves are spaced by at least kMinimumSeconds of real
// time, and after a failed save (a full or read-only disk) by kRetrySeconds, so a lasting fault is
// logged now and then rather than every frame.
class PreferenceAutosave final : public RuntimeExtension {
public:
    static constexpr double kMinimumSeconds = 0.5;
    static constexpr double kRetrySeconds = 30.0;

    // Saves on the frames of `runtime` from now on; starting it again changes nothing.
    static void Start(Runtime& runtime);

    explicit PreferenceAutosave(Runtime& runtime);

    std::size_t Saves() const { return _saves; }

private:
    void OnFrame();

    HookHandle _frameHook;
    double _nextSave = 0.0;
    std::size_t _saves = 0;
};

}  // namespace Engine
