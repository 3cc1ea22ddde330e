#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void EngineFixture::SetUp() {
    Engine::Log::StartCapture();
    Engine::Random::Seed(12345);
    runtime = std::make_unique<Engine::Runtime>(clock);
}

void EngineFixture::TearDown() {
    runtime.reset();
    Engine::Log::StopCapture();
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
