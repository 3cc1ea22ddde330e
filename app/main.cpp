// The domino game: command line, back-end choice and the main loop.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AutoplayBot.h"
#include "CommandLine.h"
#include "SelfPlayCommand.h"
#include "domino/controller/AIController.h"
#include "domino/controller/ContentLoader.h"
#include "domino/controller/MatchOptions.h"
#include "domino/controller/sound/ClipSynthesizer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Machine.h"
#include "engine/core/MainLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/RealClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DeviceVibrator.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/MainLoopDriver.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceAutosave.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SdlPlatformBackend.h"
#include "engine/platform/Vibrators.h"
#include "engine/render/FontCheck.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "integration/AppSettingsLoader.h"
#include "integration/ManagerAnalytics.h"
#include "integration/ManagerHaptics.h"
#include "integration/ManagerRaveloTime.h"
#include "integration/ManagerSave.h"
#include "integration/ManagerStatistics.h"
#include "scenes/AdsSection.h"
#include "scenes/BootScene.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"

namespace {

constexpr const char* kWindowTitle = "Domino";
// "software" or "gpu" in this environment variable picks the window's renderer.
constexpr const char* kRendererVariable = "DOMINO_RENDERER";
// Font files to draw the interface's text with, instead of the system's DejaVu Sans and Sans Bold.
constexpr const char* kFontVariable = "DOMINO_FONT";
constexpr const char* kBoldFontVariable = "DOMINO_BOLD_FONT";
// The player's folder under the desktop's data directory.
constexpr const char* kDataFolder = "domino";
constexpr const char* kPreferencesFile = "preferences.json";

namespace Controller = VornTemplates::Domino::Controller;

// The folder the player's settings and the services' files live in: the one given, else the player's
// own, except for test and bot runs, which keep nothing.
std::optional<std::filesystem::path> DataFolderFor(const CommandLine& line) {
    if (!line.dataDir.empty()) {
        return std::filesystem::path(line.dataDir);
    }
    if (line.headless || line.autoplay > 0) {
        return std::nullopt;
    }
    return Engine::FilePreferenceStore::DefaultDataDirectory(kDataFolder);
}

// The data folder this game may write, if any. A second game on a folder that another holds reads the
// player's settings but keeps nothing, so that neither throws away what the other changed.
struct DataFolderUse {
    std::optional<std::filesystem::path> folder;
    bool writable = false;
    std::unique_ptr<Engine::DataFolderLock> lock;
};

DataFolderUse UseDataFolder(const CommandLine& line) {
    DataFolderUse use;
    use.folder = DataFolderFor(line);
    if (!use.folder) {
        return use;
    }
    Engine::DataFolderLock::Attempt attempt = Engine::DataFolderLock::Acquire(*use.folder);
    switch (attempt.outcome) {
        case Engine::DataFolderLock::Outcome::Held:
            use.lock = std::move(attempt.lock);
            use.writable = true;
            // Only the game that holds the folder may clear it: another's save would be in flight.
            Engine::FilePreferenceStore::RemoveLeftoverTemporaries(*use.folder / kPreferencesFile);
            break;
        case Engine::DataFolderLock::Outcome::HeldByOther:
            std::fprintf(stderr,
                         "domino: another game is running with the data folder %s; this one saves "
                         "nothing\n",
                         use.folder->c_str());
            break;
        case Engine::DataFolderLock::Outcome::Unavailable:
            // A folder that cannot even hold the lock cannot hold the settings either: the store says
            // why when it saves.
            Engine::Log::Warning("The data folder is not locked: " + attempt.problem);
            use.writable = true;
            break;
    }
    return use;
}

// Why nothing this run changes is kept, for the window's title (the lines on stderr reach nobody who
// started the game from a desktop); empty when it is kept, or when nothing was meant to be.
std::string NotSavingReason(const DataFolderUse& use, const Engine::IPreferenceStore& store) {
    if (!use.folder) {
        return {};
    }
    if (!use.writable) {
        return "another game is running with the same data folder";
    }
    const auto* file = dynamic_cast<const Engine::FilePreferenceStore*>(&store);
    return file != nullptr && !file->Writes() ? "the preferences file can be neither read nor replaced"
                                              : std::string();
}

std::string WindowTitle(const std::string& notSavingReason) {
    return notSavingReason.empty() ? kWindowTitle
                                   : std::string(kWindowTitle) + " (not saving: " + notSavingReason + ")";
}

std::unique_ptr<Engine::IPreferenceStore> PreferencesFor(const DataFolderUse& use) {
    if (!use.folder) {
        return std::make_unique<Engine::MemoryPreferenceStore>();
    }
    return std::make_unique<Engine::FilePreferenceStore>(
        *use.folder / kPreferencesFile, use.writable ? Engine::FilePreferenceStore::Access::ReadWrite
                                                     : Engine::FilePreferenceStore::Access::ReadOnly);
}

void PrintMatch(int index, const Controller::MatchSummary& match) {
    const char* winner = !match.winner                                                   ? "none"
                         : *match.winner == VornTemplates::Domino::Model::Owner::Player1 ? "Player1"
                                                                                         : "Player2";
    std::printf("match %d: winner=%s score=%d-%d games=%d moves=%d end=%s\n", index, winner,
                match.player1Score, match.player2Score, match.games, match.moves,
                match.timedOut ? "timeout" : "target");
    std::fflush(stdout);
}

void PrintTotals(const AutoplayBot::Totals& totals) {
    std::printf(
        "autoplay: %d matches, Player1 %d, Player2 %d, timeouts %d, games %d, moves %d, "
        "interstitials %d\n",
        totals.matches, totals.player1Wins, totals.player2Wins, totals.timeouts, totals.games, totals.moves,
        totals.interstitials);
}

// A bot on a node of its own that survives scene loads, playing the human's side.
AutoplayBot* StartAutoplay(int matches) {
    Engine::Node* botNode = Engine::Node::Create("AutoplayBot");
    botNode->DontDestroyOnLoad();
    auto* bot = botNode->AddComponent<AutoplayBot>(matches);
    bot->onMatch = PrintMatch;
    return bot;
}

// Figures for the benchmark script: the first present, the first present of the main menu a player
// can use (the game's scene is up), and frames run against frames presented.
void ReportStartFrames(Engine::RenderSystem& renderer, const Engine::SceneManager& scenes,
                       const std::string& menuScene) {
    renderer.OnPresented([&scenes, menuScene, menuShown = false](std::uint64_t presented) mutable {
        if (presented == 1) {
            std::printf("first-frame\n");
            std::fflush(stdout);
        }
        if (!menuShown && scenes.ActiveScene() == menuScene) {
            menuShown = true;
            std::printf("menu-frame\n");
            std::fflush(stdout);
        }
    });
}

// Writes the last frame as a PNG: the window's own pixels, or the headless picture.
bool SaveScreenshot(const std::string& path, Engine::IPlatformBackend& platform) {
    std::string error;
    const bool saved = platform.SaveScreenshot(path, error);
    if (!saved) {
        std::fprintf(stderr, "domino: cannot write the screenshot %s: %s\n", path.c_str(), error.c_str());
    }
    return saved;
}

}  // namespace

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
    const auto content = Controller::ContentLoader::Load(assetDir);
    if (!content.Ok()) {
        std::fprintf(stderr, "domino: %s\n", content.Error().c_str());
        return 1;
    }
    // Self-play needs the tile set and the target, nothing of the window, the scene or the saves.
    if (line->simulate > 0) {
        return SelfPlayCommand::Run(*line, content.Value());
    }
    const auto appSettings = AppSettingsLoader::Load(assetDir + "/" + AppSettingsLoader::kFile);
    if (!appSettings.Ok()) {
        std::fprintf(stderr, "domino: %s\n", appSettings.Error().c_str());
        return 1;
    }
    // With a window the game's sounds are synthesised while it opens and the first screen is built;
    // a sound asked for before then is made at once (only the music waits to be made). Without a spare
    // thread (a browser page has none) each is made on first use. Headless runs are heard by nobody and
    // make none. The program's end waits for the thread.
    std::future<void> clipSynthesis;
    if (!line->headless) {
        clipSynthesis = Controller::ClipSynthesizer::MakeAhead();
    }

    // Headless runs (and any run with a fixed frame length) use the manual clock: they never sleep.
    const bool manual = line->headless || line->fixedDt.has_value();
    Engine::RealClock realClock;
    Engine::ManualClock manualClock;
    Engine::IClock& clock = manual ? static_cast<Engine::IClock&>(manualClock) : realClock;
    // The machine the game runs on. The services keep their own files (the advertising id, analytics
    // events) beside the player's settings; runs that keep their settings in memory leave nothing
    // behind either.
    const DataFolderUse dataFolder = UseDataFolder(*line);
    Engine::Machine machine;
    if (dataFolder.writable) {
        machine.dataDirectory = dataFolder.folder;
    }
    for (const auto& [variable, path] : {std::pair{kFontVariable, &machine.regularFontPath},
                                         std::pair{kBoldFontVariable, &machine.boldFontPath}}) {
        if (const char* chosen = std::getenv(variable); chosen != nullptr && *chosen != '\0') {
            *path = chosen;
        }
    }
    // A window without its words (a consent dialog of two blank buttons) is worse than no window: a font
    // that cannot draw stops the game before anything shows. A headless run draws text only into its
    // screenshot.
    if (!line->headless || !line->screenshot.empty()) {
        for (const std::string* font : {&machine.regularFontPath, &machine.boldFontPath}) {
            if (const auto problem = Engine::FontCheck::Problem(*font)) {
                std::fprintf(stderr, "domino: cannot use the font %s: %s\n", font->c_str(), problem->c_str());
                return 1;
            }
        }
    }
    Engine::Runtime runtime(clock, machine);
    // Read before the window opens, whose title says when nothing of this run can be kept.
    std::unique_ptr<Engine::IPreferenceStore> preferences = PreferencesFor(dataFolder);
    const std::string notSavingReason = NotSavingReason(dataFolder, *preferences);
    if (line->seed) {
        Engine::Random::Seed(*line->seed);
    }
    Engine::Time::TimeScale(line->timeScale);

    Engine::MainLoopOptions options;
    options.maxFrames = line->frames;
    options.manualFrameSeconds = line->fixedDt.value_or(1.0f / 60.0f);
    options.skipIdleFrames = manual;
    // Headless without a bot has nothing to wait for: one frame proves the scene builds and runs.
    if (line->headless && line->frames < 0 && line->autoplay == 0) {
        options.maxFrames = 1;
    }
    // The window (unless headless) draws the frames and feeds the pointer and keys into the runtime.
    Engine::RenderSystem& renderer = runtime.Extension<Engine::RenderSystem>();
    Engine::Platform& platform = runtime.Extension<Engine::Platform>();
    // Without a window nothing shows a frame, so none is listed; a screenshot builds its own.
    renderer.SkipUnseenFrames(line->headless);
    if (!line->headless) {
        auto desktop = Engine::SdlPlatformBackend::Open(
            runtime, {.title = WindowTitle(notSavingReason), .rendererVariable = kRendererVariable}, error);
        if (!desktop) {
            std::fprintf(stderr, "domino: cannot open the window: %s (--headless runs without one)\n",
                         error.c_str());
            return 1;
        }
        // The window's renderer keeps the only copy of each picture it has uploaded. Desktop only: a
        // phone's renderer can lose its textures in the background, and a dropped picture could not be
        // uploaded again.
        desktop->Window().Backend().ReleasePixelsAfterUpload(true);
        platform.Use(std::move(desktop));
        // The device opens on a thread of its own: waiting for it must not delay the first picture.
        Engine::AudioSystem::Current().OpenDeviceInBackground();
        // The machine's own vibration: a gamepad that can rumble on the desktop, the browser's where
        // it has one.
        Engine::Vibrators::Install(Engine::MakeDeviceVibrator());
    }
    Engine::Preferences::Install(std::move(preferences));
    // A bot plays the rules and target asked for, as if chosen on the main menu.
    if (line->autoplay > 0 &&
        (line->variant != VornTemplates::Domino::Model::Variant::AllFives || line->target)) {
        Controller::MatchOptions::StoreVariant(line->variant);
        Controller::MatchOptions::StoreTarget(line->target);
    }
    // Only matches the player plays go into their record: never a headless or a bot run, even one
    // given the player's data folder.
    ManagerStatistics::KeepRecord(!line->headless && line->autoplay == 0);
    // A changed setting reaches the disk within a moment, not only at a clean exit.
    Engine::PreferenceAutosave::Start(runtime);
    Scenes::GameResources::Register(Engine::Screen::Height());

    Scenes::GameScene::Register(content.Value(), {.cheats = line->cheats});
    if (!runtime.Scenes().IsRegistered(appSettings.Value().sceneName)) {
        std::fprintf(stderr, "domino: %s/%s: field 'sceneName' must name a scene of the game (%s)\n",
                     assetDir.c_str(), AppSettingsLoader::kFile, Scenes::GameScene::kName);
        return 1;
    }
    AppSettings settings = appSettings.Value();
    settings.houseAdFillRate = line->adFill.value_or(settings.houseAdFillRate);
    settings.houseAdLatency = line->adLatency.value_or(settings.houseAdLatency);
    if (line->adCountdown) {
        auto& ads = Engine::HouseAdNetwork::Current();
        Engine::HouseAdParameters parameters = ads.Parameters();
        parameters.interstitialSeconds = parameters.rewardedSeconds = *line->adCountdown;
        ads.Parameters(parameters);
    }
    Scenes::ConnectAdsAndPartner();
    Scenes::BootScene::Register(settings);
    if (line->skipBoot) {
        // What the boot would bring up, at once: saved data, the reward partner (off unless
        // configured), analytics, the play-time window and the vibrator. No consent is asked: the
        // game scene starts the ads without it.
        Scenes::BootScene::CreateServiceObjects(settings);
        ManagerSave::Init();
        ManagerRaveloTime::SetupAdvId();
        ManagerAnalytics::Init();
        ManagerRaveloTime::Init();
        ManagerHaptics::Init();
        runtime.Scenes().Load(settings.sceneName);
    } else {
        runtime.Scenes().Load(Scenes::BootScene::kName);
    }

    AutoplayBot* bot = line->autoplay > 0 ? StartAutoplay(line->autoplay) : nullptr;

    Engine::MainLoop loop(runtime, options, manual ? &manualClock : nullptr);
    loop.WaitWith([&platform](double seconds) { return platform.Backend().WaitForEvent(seconds); });
    if (line->printStartupTime) {
        std::printf("renderer %s\n", platform.Backend().RendererDescription().c_str());
        ReportStartFrames(renderer, runtime.Scenes(), settings.sceneName);
    }
    int exitCode = 0;
    // In a browser page this returns at once and `finished` runs from the loop's last frame.
    Engine::RunMainLoop(loop, [&](std::int64_t frames) {
        if (line->printStartupTime) {
            std::printf("frames %lld presented %llu\n", static_cast<long long>(frames),
                        static_cast<unsigned long long>(renderer.PresentedFrames()));
            std::printf("frames left out %lld\n", static_cast<long long>(runtime.SkippedFrames()));
            const Controller::AIController::ThinkingTally& thinking = Controller::AIController::Thinking();
            if (thinking.frames > 0) {
                std::printf("expert thinking frames %lld search ms %.3f longest slice ms %.3f\n",
                            static_cast<long long>(thinking.frames), thinking.seconds * 1000.0,
                            thinking.longestSlice * 1000.0);
            }
        }
        if (bot != nullptr) {
            PrintTotals(bot->Result());
        }
        exitCode = line->screenshot.empty() || SaveScreenshot(line->screenshot, platform.Backend()) ? 0 : 1;
    });
    return exitCode;
}
