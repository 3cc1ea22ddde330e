/*
 * Runs the autosave inside the fixture's runtime against a real file, with every file call of the
 * installed store going through a journal that can also inject failures. The tests change settings
 * in the store and step frames. They then compare what the journal, the disk and the autosave's
 * own count say about when writes happened.
 */
#include "engine/platform/PreferenceAutosave.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "support/EngineFixture.h"
#include "support/FaultyFileOperations.h"

namespace {

namespace fs = std::filesystem;

// The game's preference store on a real file in a scratch folder, saved by the autosave.
class PreferenceAutosaveTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test name keep test processes running at the same time out of
        // each other's folder.
        dir = fs::temp_directory_path() / ("domino-autosave-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        file = dir / "preferences.json";
    }
    void TearDown() override {
        Engine::Preferences::ResetToMemory();  // the store goes before the calls it uses
        calls.reset();
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }

    // The calls must exist before the store, which is built on a reference to them. Meant to be
    // called once per test, since a second call would free the calls under the store still
    // installed.
    void InstallStore(FaultyFileOperations::Fault fault = FaultyFileOperations::Fault::None,
                      std::size_t at = 0) {
        calls = std::make_unique<FaultyFileOperations>(fault, at);
        Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(file, *calls));
        Engine::PreferenceAutosave::Start(*runtime);
    }
    // Counts the file replacements in the journal, which stand for finished saves.
    std::size_t Renames() const {
        return static_cast<std::size_t>(
            std::count_if(calls->Journal().begin(), calls->Journal().end(),
                          [](const std::string& c) { return c.starts_with("rename"); }));
    }
    // Reads through a new store, so the answer comes from the file and not from the installed
    // store's memory; -1 means the key is not there.
    float OnDisk(const char* key) const { return Engine::FilePreferenceStore(file).GetFloat(key, -1.0f); }

    fs::path dir;
    fs::path file;
    std::unique_ptr<FaultyFileOperations> calls;
};

TEST_F(PreferenceAutosaveTest, AChangedSettingIsOnDiskByTheNextFrameWithoutAnExit) {
    InstallStore();
    StepFrames(3);
    EXPECT_EQ(calls->Calls(), 0u) << "nothing changed, nothing written";
    Engine::Preferences::Store().SetFloat("VolFXData", 0.3f);
    StepFrame();
    EXPECT_FLOAT_EQ(OnDisk("VolFXData"), 0.3f);
    EXPECT_FALSE(Engine::Preferences::Store().HasUnsavedChanges());
    Engine::Preferences::Store().SetFloat("VolFXData", 0.3f);
    StepFrames(60);
    EXPECT_EQ(Renames(), 1u) << "writing the value already held is no change";
}

TEST_F(PreferenceAutosaveTest, ASliderDraggedEveryFrameIsWrittenAFewTimesASecondAndEndsOnItsLastValue) {
    InstallStore();
    float value = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {  // three seconds at 60 frames a second
        value = static_cast<float>(frame) / 180.0f;
        Engine::Preferences::Store().SetFloat("VolMusicData", value);
        StepFrame();
    }
    // Three seconds with a write at 0, 0.5, 1 and so on up to 2.5 make 6, and the bounds leave one
    // either way for rounding of the frame times.
    EXPECT_LE(Renames(), 7u) << "at most one write every half second";
    EXPECT_GE(Renames(), 5u);
    // The last value may have been set too soon after a write to be saved at once, so one more
    // full interval is needed before the disk must hold it.
    StepSeconds(Engine::PreferenceAutosave::kMinimumSeconds);
    EXPECT_FLOAT_EQ(OnDisk("VolMusicData"), value);
}

TEST_F(PreferenceAutosaveTest, AFailingDiskIsTriedAgainNowAndThenNotEveryFrame) {
    InstallStore(FaultyFileOperations::Fault::FailFromThen, 1);
    Engine::Preferences::Store().SetInt("MutedFXData", 1);
    // Long enough for the third try at 60 s and too short for a fourth at 90 s.
    StepSeconds(61.0, 0.1);
    const auto& autosave = runtime->Extension<Engine::PreferenceAutosave>();
    EXPECT_EQ(autosave.Saves(), 3u) << "at 0 s, 30 s and 60 s";
    EXPECT_EQ(LogLines().size(), 1u) << "the same failure is logged once, not at every retry";
    EXPECT_TRUE(Engine::Preferences::Store().HasUnsavedChanges());
}

}  // namespace
