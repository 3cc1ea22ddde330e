// The saved variables written at once (a consent, a partner id) with the disk failing or the process
// stopping at every file call of the save: what the next start reads is the old list or the new one,
// and a save that failed says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "integration/ManagerSave.h"
#include "support/CrashPoints.h"
#include "support/ServicesFixture.h"

namespace {

class SaveStoreCrashPointTest : public ServicesFixture {
protected:
    // The save store as a start finds it: the store reopened on the file through `calls`, in the new
    // run that `arrange` began (so nothing of the save store is in memory yet).
    void Launch(Engine::IFileOperations& calls) {
        Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
        Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(prefsFile, calls));
        ManagerSave::Init();
    }
};

TEST_F(SaveStoreCrashPointTest, EverySaveCallFailingOrStoppingLeavesTheOldOrTheNewVariables) {
    CrashPointSave save;
    save.arrange = [this] {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Relaunch();
        ManagerSave::SetBool("cookie", false, false);
        ManagerSave::SetString("RaveloTimeID", "-1", true);
        Relaunch();  // the store closed before the next try opens it with its own calls
    };
    save.read = [this] { return StoredSaveString(); };
    save.save = [this](Engine::IFileOperations& calls) {
        Launch(calls);
        ManagerSave::SetBool("cookie", true, false);
        ManagerSave::SetString("RaveloTimeID", "42", false);
        const bool saved = ManagerSave::Save();
        // Closed here, while `calls` still exists; a later save on the way out goes through them too.
        Engine::Preferences::ResetToMemory();
        return saved;
    };
    ExpectOldOrNewAtEveryCrashPoint(save);
}

}  // namespace
