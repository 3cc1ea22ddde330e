#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void EngineFixture::SetUp() {
    runtime = std::make_unique<Engine::Runtime>(clock, machine);
    Engine::Log::StartCapture();
    Engine::Random::Seed(12345);
}

void EngineFixture::TearDown() {
    // The captured lines, the generator and every other piece of engine state go with the runtime, the
    // machine's with the fixture.
    runtime.reset();
}

void EngineFixture::StepFrame(double seconds) {
    clock.Advance(seconds);
    runtime->RunFrame();
}

void EngineFixture::StepFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
        StepFrame(seconds);
    }
}

void EngineFixture::StepSeconds(double seconds, double frameSeconds) {
    const auto frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9));
    StepFrames(frames, frameSeconds);
}

std::vector<std::string> EngineFixture::LogLines() {
    return Engine::Log::CapturedTexts();
}

bool EngineFixture::LogContains(const std::string& text) {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}
