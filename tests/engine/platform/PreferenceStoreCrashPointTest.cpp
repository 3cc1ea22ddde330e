// A save interrupted at every file call it makes, by a failing disk or by the process stopping there:
// the player's preferences are always the old ones or the new ones, and a failure is never reported
// as success.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/FilePreferenceStore.h"
#include "support/CrashPoints.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class PreferenceStoreCrashPointTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("domino-crash-" + std::to_string(::getpid()));
        file = dir / "preferences.json";
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }

    // The old preferences on disk and nothing else in the folder.
    void Arrange() const {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Engine::FilePreferenceStore store(file);
        store.SetFloat("VolFXData", 0.25f);
        store.SetString("MavoSav", "cookie::f");
        ASSERT_TRUE(store.Save());
    }
    // The file's bytes, or "missing" / "unreadable" when there is no usable file.
    std::string Read() const {
        if (!fs::exists(file)) {
            return "missing";
        }
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return text.empty() ? "empty" : text;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(PreferenceStoreCrashPointTest, EverySaveCallFailingOrStoppingLeavesTheOldOrTheNewFile) {
    CrashPointSave save;
    save.arrange = [this] { Arrange(); };
    save.read = [this] { return Read(); };
    save.save = [this](Engine::IFileOperations& calls) {
        Engine::FilePreferenceStore store(file, calls);
        store.SetFloat("VolFXData", 0.75f);
        store.SetInt("MutedMusicData", 1);
        store.SetString("MavoSav", "cookie::t||review::f");
        return store.Save();
    };
    ExpectOldOrNewAtEveryCrashPoint(save);
}

}  // namespace
