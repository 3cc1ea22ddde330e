#include "support/ServicesFixture.h"

#include <unistd.h>

#include <memory>

#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "integration/ManagerSave.h"

void ServicesFixture::SetUp() {
    EngineFixture::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() / ("domino-services-" + std::to_string(::getpid()) +
                                                        "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    prefsFile = dataDir / "preferences.json";
    Relaunch();
}

void ServicesFixture::TearDown() {
    EngineFixture::TearDown();
    ManagerSave::ResetForTests();
    std::filesystem::remove_all(dataDir);
}

void ServicesFixture::Relaunch() {
    // The running store is closed (and saved) before the file is opened again, as on a restart.
    Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
    Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(prefsFile));
    ManagerSave::ResetForTests();
}

std::string ServicesFixture::StoredSaveString() const {
    Engine::FilePreferenceStore onDisk(prefsFile);
    return onDisk.GetString(ManagerSave::kSaveKey, "<none>");
}
