#include "engine/core/TimePause.h"

#include "engine/core/Time.h"

namespace Engine {

TimePause::Hold TimePause::Begin() {
    if (_holders == 0) {
        _savedScale = Time::TimeScale();
        Time::TimeScale(0.0f);
    }
    ++_holders;
    const unsigned generation = _generation;
    // The deleter carries the generation, so a hold kept past a Reset gives nothing back.
    return Hold(static_cast<void*>(nullptr), [generation](void*) { End(generation); });
}

float TimePause::ScaleToRestore() {
    return _holders > 0 ? _savedScale : Time::TimeScale();
}

void TimePause::Reset() {
    _holders = 0;
    _savedScale = 1.0f;
    ++_generation;
}

void TimePause::End(unsigned generation) {
    if (generation != _generation || _holders == 0) {
        return;
    }
    if (--_holders == 0) {
        Time::TimeScale(_savedScale);
    }
}

}  // namespace Engine
