#include "support/ServicesFixture.h"

#include <unistd.h>

#include <memory>

#include "domino/model/Debug.h"
#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "integration/ManagerSave.h"

void ServicesFixture::SetUp() {
    GameFixture::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() / ("domino-services-" + std::to_string(::getpid()) +
                                                        "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    prefsFile = dataDir / "preferences.json";
    ReopenStore();
}

void ServicesFixture::TearDown() {
    GameFixture::TearDown();
    std::filesystem::remove_all(dataDir);
}

void ServicesFixture::Relaunch() {
    // The registry, the cached lookups and the saved variables in memory go with the old runtime.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(clock, machine);
    // The log and the game's facade texts of the new launch are captured from its start.
    Engine::Log::StartCapture();
    VornTemplates::Domino::Model::Debug::StartCapture();
    ReopenStore();
}

void ServicesFixture::ReopenStore() {
    Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(prefsFile));
}

std::string ServicesFixture::StoredSaveString() const {
    Engine::FilePreferenceStore onDisk(prefsFile);
    return onDisk.GetString(ManagerSave::kSaveKey, "<none>");
}
