#pragma once

#include "engine/core/Component.h"
#include "engine/core/TimePause.h"

namespace Engine {

// Stops game time for as long as its object is shown: put on a window that covers the game, so that
// what runs on game time behind it (a countdown, an opponent thinking) stands still until it closes.
// The window's own animations must run on unscaled time.
class PauseWhileShown : public Component {
public:
    void OnEnable() override { _hold = TimePause::Begin(); }
    void OnDisable() override { _hold.reset(); }

    bool IsHolding() const { return _hold != nullptr; }

private:
    TimePause::Hold _hold;
};

}  // namespace Engine
