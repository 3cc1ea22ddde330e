/*
 * Turns vibration requests into rumble on a game controller. Both Vibrate forms end in Rumble,
 * which asks Controller() for a usable device each time, so one unplugged between pulses is
 * replaced by another if there is one. A pattern is held as pending pulses timed from its start,
 * and Update must be called regularly to play them.
 */
#include "engine/platform/GamepadVibrator.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

GamepadVibrator::GamepadVibrator() = default;

GamepadVibrator::~GamepadVibrator() {
    // The controller is closed before the subsystem it belongs to is shut down.
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

_SDL_GameController* GamepadVibrator::Controller() {
    // Controllers are looked for on the first buzz, not at start-up, which they would slow down.
    if (!_subsystemTried) {
        // Set before the attempt, so a failed start is not repeated on every buzz.
        _subsystemTried = true;
        _subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    if (!_subsystem) {
        return nullptr;
    }
    if (_controller != nullptr && SDL_GameControllerGetAttached(_controller) == SDL_TRUE) {
        return _controller;
    }
    // The held controller is no longer attached: its handle is released before the search for
    // another.
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) != SDL_TRUE) {
            continue;
        }
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (candidate == nullptr) {
            continue;
        }
        if (SDL_GameControllerHasRumble(candidate) == SDL_TRUE) {
            _controller = candidate;
            return _controller;
        }
        SDL_GameControllerClose(candidate);
    }
    return nullptr;
}

bool GamepadVibrator::HasVibrator() {
    return Controller() != nullptr;
}

void GamepadVibrator::Rumble(std::int64_t milliseconds) {
    SDL_GameController* controller = Controller();
    if (controller == nullptr || milliseconds <= 0) {
        return;
    }
    // Capped at ten seconds, which also keeps the 64-bit value within Uint32.
    const auto duration = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, 10000));
    SDL_GameControllerRumble(controller, kStrength, kStrength, duration);
}

void GamepadVibrator::Vibrate(std::int64_t milliseconds) {
    // A single buzz replaces a running pattern; otherwise its later pulses would still play.
    _pending.clear();
    Rumble(milliseconds);
}

void GamepadVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int /*repeat*/) {
    _pending = PulsesOf(pattern);
    _patternStart = std::chrono::steady_clock::now();
    // A pulse that starts at 0 plays at once instead of waiting for the next frame.
    Update();
}

void GamepadVibrator::Update() {
    if (_pending.empty()) {
        return;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - _patternStart)
                             .count();
    // The pulses that are due start now, the latest one winning; the rest wait for a later frame.
    while (!_pending.empty() && _pending.front().startMs <= elapsed) {
        const VibrationPulse pulse = _pending.front();
        _pending.erase(_pending.begin());
        // Only the time left is played, so a late frame does not stretch the pattern: a pulse at
        // 100 ms lasting 200 ms, reached at 130 ms, rumbles for 170 ms. One already over gives
        // zero or less, which Rumble ignores.
        Rumble(pulse.startMs + pulse.durationMs - elapsed);
    }
}

}  // namespace Engine
