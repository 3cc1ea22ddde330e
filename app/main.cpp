// The domino game: command line, back-end choice and the main loop.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "domino/controller/ContentLoader.h"
#include "engine/core/MainLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/RealClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    std::string error;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<CommandLine> line = CommandLine::Parse(arguments, error);
    if (!line) {
        std::fprintf(stderr, "domino: %s\n%s\n", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (line->help) {
        std::printf("%s\n", CommandLine::Usage());
        return 0;
    }
    // Bad content data stops the program before anything starts, with the one message that names it.
    const std::string assetDir =
        line->assetDir.empty() ? std::string(DOMINO_DEFAULT_ASSET_DIR) : line->assetDir;
    const auto content = VornTemplates::Domino::Controller::ContentLoader::Load(assetDir);
    if (!content.Ok()) {
        std::fprintf(stderr, "domino: %s\n", content.Error().c_str());
        return 1;
    }
    if (line->seed) {
        Engine::Random::Seed(*line->seed);
    }

    // Headless runs (and any run with a fixed frame length) use the manual clock: they never sleep.
    const bool manual = line->headless || line->fixedDt.has_value();
    Engine::RealClock realClock;
    Engine::ManualClock manualClock;
    Engine::IClock& clock = manual ? static_cast<Engine::IClock&>(manualClock) : realClock;
    Engine::Runtime runtime(clock);
    Engine::Time::TimeScale(line->timeScale);

    Engine::MainLoopOptions options;
    options.maxFrames = line->frames;
    options.manualFrameSeconds = line->fixedDt.value_or(1.0f / 60.0f);
    if (line->headless && line->frames < 0) {
        options.maxFrames = 1;
    }
    Engine::MainLoop loop(runtime, options, manual ? &manualClock : nullptr);
    loop.Run();
    return 0;
}
