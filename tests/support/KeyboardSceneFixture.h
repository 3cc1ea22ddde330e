#pragma once

#include <memory>

#include "support/GameSceneFixture.h"
#include "support/KeyPresses.h"

// The game scene played through the engine's keyboard: `Key` presses and lets go of a key, then lets
// the game settle for `settle` seconds.
class KeyboardSceneFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        keys = std::make_unique<KeyPresses>(*runtime);
    }
    void TearDown() override {
        keys.reset();
        GameSceneFixture::TearDown();
    }

    void Key(int code, double settle = 0.3) {
        keys->Tap(code);
        StepSeconds(settle, kFrame);
    }

    std::unique_ptr<KeyPresses> keys;
};
