#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class FilePreferenceStoreTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("domino-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    fs::path dir;
    fs::path file;
};

TEST_F(FilePreferenceStoreTest, ValuesSurviveAReopenAndWrongTypesReadAsDefault) {
    {
        Engine::FilePreferenceStore store(file);
        store.SetFloat("VolFX", 0.25f);
        store.SetInt("MuteFX", 1);
        store.SetString("MavoSav", "a|b");
        ASSERT_TRUE(store.Save());
    }
    Engine::FilePreferenceStore reopened(file);
    EXPECT_FLOAT_EQ(reopened.GetFloat("VolFX", 1.0f), 0.25f);
    EXPECT_EQ(reopened.GetInt("MuteFX"), 1);
    EXPECT_EQ(reopened.GetString("MavoSav"), "a|b");
    EXPECT_EQ(reopened.GetInt("VolFX", 7), 7) << "a float read as an int gives the default";
    EXPECT_FLOAT_EQ(reopened.GetFloat("missing", 1.0f), 1.0f);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "no temporary file is left behind";
}

TEST_F(FilePreferenceStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    fs::create_directories(dir);
    std::ofstream(file) << "{ not json";
    Engine::FilePreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("VolFX"));
    EXPECT_TRUE(fs::exists(file.string() + ".bad"));
    ASSERT_EQ(Engine::Log::Captured().size(), 1u);
    EXPECT_EQ(Engine::Log::Captured()[0].level, Engine::LogLevel::Error);
}

TEST_F(FilePreferenceStoreTest, SaveIntoAPlaceThatCannotBeWrittenFailsWithAnError) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    Engine::FilePreferenceStore store(dir / "blocker" / "prefs.json");
    store.SetInt("x", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(Engine::Log::Captured().empty());
    store.DeleteAll();
}

}  // namespace
