#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"

// An engine fixture for game code: the game's pictures and sounds are registered as at start-up and
// the logging facade's texts are captured. The service registry, the cached accessors, the facade's
// state and the saved variables belong to the runtime and start empty with it; the class-wide ads
// state and the interstitial hook are cleared around every test.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::vector<std::string> DebugLines();
};
