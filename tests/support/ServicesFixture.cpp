#include "support/ServicesFixture.h"

#include <unistd.h>

#include <memory>

#include "domino/controller/DependencyCache.h"
#include "domino/model/ServiceLocator.h"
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
    ManagerSave::ResetForTests();
    std::filesystem::remove_all(dataDir);
}

void ServicesFixture::Relaunch() {
    runtime.reset();
    VornTemplates::Domino::Model::ServiceLocator::ResetForTests();
    VornTemplates::Domino::Controller::DependencyCache::ResetForTests();
    runtime = std::make_unique<Engine::Runtime>(clock, machine);
    // The log of the new launch is captured from its start.
    Engine::Log::StartCapture();
    ReopenStore();
}

void ServicesFixture::ReopenStore() {
    Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(prefsFile));
    ManagerSave::ResetForTests();
}

std::string ServicesFixture::StoredSaveString() const {
    Engine::FilePreferenceStore onDisk(prefsFile);
    return onDisk.GetString(ManagerSave::kSaveKey, "<none>");
}
