#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"

// An engine fixture for game code: the game's pictures and sounds are registered as at start-up, the
// service registry, the cached accessors and the logging facade start and end every test empty, and
// the facade's texts are captured.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::vector<std::string> DebugLines();
};
