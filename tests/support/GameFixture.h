#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"

// An engine fixture for game code: the game's pictures and sounds are registered as at start-up and
// the logging facade's texts are captured. Everything the game remembers (the service registry, the
// cached accessors, the facade's state, the saved variables, the ads) belongs to the runtime and
// starts empty with it.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override;

    static std::vector<std::string> DebugLines();
};
