#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/EngineFixture.h"
#include "support/FaultyFileOperations.h"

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
    // The kept-aside copies of damaged files, oldest first.
    std::vector<fs::path> BadCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().starts_with("prefs.json.bad-")) {
                copies.push_back(entry.path());
            }
        }
        std::sort(copies.begin(), copies.end());
        return copies;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

TEST_F(FilePreferenceStoreTest, AnEntryWhoseTypeIsNotANameReadsAsDefault) {
    fs::create_directories(dir);
    {
        std::ofstream out(file);
        out << R"({"VolFXData": {"type": 0.25, "value": 0.5}, "MutedFXData": {"type": null, "value": 1},)"
            << R"( "MavoSav": {"type": true, "value": "a"}, "Level": {"type": "int", "value": 2}})";
    }
    Engine::FilePreferenceStore store(file);
    EXPECT_FLOAT_EQ(store.GetFloat("VolFXData", 1.0f), 1.0f);
    EXPECT_EQ(store.GetInt("MutedFXData", 7), 7);
    EXPECT_EQ(store.GetString("MavoSav", "none"), "none");
    EXPECT_EQ(store.GetInt("Level"), 2) << "the well-formed entry beside them still reads";
}

TEST_F(FilePreferenceStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    fs::create_directories(dir);
    std::ofstream(file) << "{ not json";
    Engine::FilePreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("VolFX"));
    EXPECT_EQ(BadCopies().size(), 1u);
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

TEST_F(FilePreferenceStoreTest, SomethingOtherThanAFileAtThePathStartsEmptyWithoutHangingOrCrashing) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& path);
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a named pipe with no writer", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        const fs::path path = file;
        // In a child, so that a hang fails the test instead of holding the whole run.
        const auto exit = RunInChild(
            [&path] {
                Engine::FilePreferenceStore store(path);
                ::_exit(store.HasKey("VolFXData") || Engine::Log::Captured().size() != 1 ? 1 : 0);
            },
            10.0);
        EXPECT_EQ(exit, 0) << "starts empty with one logged error, at once";
        EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "what was there is left alone";
    }
}

TEST_F(FilePreferenceStoreTest, FilesTooDeepOrTooLargeAreKeptAsideAndTheStoreSavesAgain) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"nested 100,000 levels", std::string(100000, '[') + std::string(100000, ']'),
         "nests lists or objects deeper than 2 levels"},
        {"a value nested one level too deep", R"({"VolFXData": {"type": "float", "value": [0.5]}})",
         "nests lists or objects deeper than 2 levels"},
        {"larger than a megabyte", "{\"k\": \"" + std::string(1100000, 'x') + "\"}",
         "is larger than 1048576 bytes"},
        {"a number too large for a double", R"({"VolFXData": {"type": "float", "value": 1e400}})",
         "holds a number too large to use near line 1, column 46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file, std::ios::binary) << c.text;
        Engine::Log::ClearCaptured();
        Engine::FilePreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("VolFXData"));
        ASSERT_EQ(BadCopies().size(), 1u);
        EXPECT_EQ(Read(BadCopies()[0]), c.text) << "the player's file is kept as it was";
        ASSERT_EQ(Engine::Log::Captured().size(), 1u);
        EXPECT_NE(Engine::Log::Captured()[0].text.find("is unreadable (" + c.reason + ")"), std::string::npos)
            << Engine::Log::Captured()[0].text;
        store.SetFloat("VolFXData", 0.5f);
        EXPECT_TRUE(store.Save());
        EXPECT_FLOAT_EQ(Engine::FilePreferenceStore(file).GetFloat("VolFXData"), 0.5f);
    }
}

TEST_F(FilePreferenceStoreTest, EachDamagedFileIsKeptAsideAndOnlyTheNewestFew) {
    fs::create_directories(dir);
    for (int i = 0; i < 5; ++i) {
        std::ofstream(file) << "{ damaged " << i;
        Engine::FilePreferenceStore store(file);
    }
    const std::vector<fs::path> copies = BadCopies();
    ASSERT_EQ(copies.size(), Engine::FilePreferenceStore::kKeptBadCopies);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(Read(copies[i]), "{ damaged " + std::to_string(i + 2)) << copies[i];
    }
}

TEST_F(FilePreferenceStoreTest, ASaveWritesAUniqueTemporaryBesideTheFileAndSyncsTheFolder) {
    FaultyFileOperations calls;
    Engine::FilePreferenceStore store(file, calls);
    store.SetInt("MutedFXData", 1);
    ASSERT_TRUE(store.Save());
    const std::vector<std::string>& journal = calls.Journal();
    ASSERT_EQ(journal.size(), 8u);
    const std::string created = journal[0].substr(std::string("create ").size());
    const std::string temporary = journal[1].substr(std::string("write ").size());
    EXPECT_EQ(created, (dir / "prefs.json.tmp-XXXXXX").string()) << "named in the file's own folder";
    EXPECT_NE(temporary, created) << "the name is made unique";
    EXPECT_EQ(fs::path(temporary).parent_path(), dir);
    EXPECT_EQ(journal[2], "fsync " + temporary);
    EXPECT_EQ(journal[3], "close " + temporary);
    EXPECT_EQ(journal[4], "rename " + temporary + " " + file.string());
    EXPECT_EQ(journal[5], "open " + dir.string());
    EXPECT_EQ(journal[6], "fsync " + dir.string()) << "the rename itself is made to last";
    EXPECT_EQ(journal[7], "close " + dir.string());
}

// Two games on the same file: the second one's save starts while the first is about to rename.
TEST_F(FilePreferenceStoreTest, TwoGamesSavingAtOnceNeverReplaceTheFileWithAnEmptyOne) {
    fs::create_directories(dir);
    FaultyFileOperations firstCalls;
    FaultyFileOperations secondCalls(FaultyFileOperations::Fault::FailOnce, 2);  // its write fails
    Engine::FilePreferenceStore first(file, firstCalls);
    Engine::FilePreferenceStore second(file, secondCalls);
    first.SetFloat("VolFXData", 0.25f);
    second.SetFloat("VolMusicData", 0.75f);
    firstCalls.Before(5, [&second] { EXPECT_FALSE(second.Save()); });  // just before the first's rename
    EXPECT_TRUE(first.Save());
    EXPECT_FLOAT_EQ(Engine::FilePreferenceStore(file).GetFloat("VolFXData"), 0.25f)
        << "the first game's save is whole: " << Read(file);
}

TEST_F(FilePreferenceStoreTest, AFailedSaveLeavesNoTemporaryAndTheNextOneWrites) {
    FaultyFileOperations calls(FaultyFileOperations::Fault::FailOnce, 3);  // the flush
    Engine::FilePreferenceStore store(file, calls);
    store.SetString("MavoSav", "cookie::t");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0) << "nothing left over";
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(Engine::FilePreferenceStore(file).GetString("MavoSav"), "cookie::t");
}

}  // namespace
