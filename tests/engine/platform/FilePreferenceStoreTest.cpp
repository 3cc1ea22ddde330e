/*
 * Stores typed preferences in a JSON file and checks that a player's data survives damage, failed
 * writes and a second game on the same folder. Opening a store reads the file; one it cannot use
 * is moved aside under a "bad" name, and the store starts empty. Setters change memory, and Save
 * writes a temporary file and renames it over the old one. The tests work through real files, a
 * FaultyFileOperations object that records or fails chosen calls, and child processes for cases
 * that need other rights or might hang.
 */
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
        // Process id and test name keep tests and runs apart. Only the name is built here: a test
        // that puts a file in place first creates the folder itself, the others leave that to
        // Save.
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
        // A folder is listed in no fixed order. The names end in a time stamp of fixed width,
        // largest unit first, so sorting by name is sorting by time.
        std::sort(copies.begin(), copies.end());
        return copies;
    }
    static std::string Read(const fs::path& path) {
        // Binary mode and a plain byte copy, so that comparing with the text a test wrote shows
        // any changed byte.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
    fs::path file;
};

TEST_F(FilePreferenceStoreTest, ValuesSurviveAReopenAndWrongTypesReadAsDefault) {
    {
        // The inner block destroys this store before the file is opened again, so the values below
        // can only come from disk.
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
    // There is no conversion between number types: 0.25 is not cut down to 0, the caller gets its
    // own default.
    EXPECT_EQ(reopened.GetInt("VolFX", 7), 7) << "a float read as an int gives the default";
    EXPECT_FLOAT_EQ(reopened.GetFloat("missing", 1.0f), 1.0f);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "no temporary file is left behind";
}

TEST_F(FilePreferenceStoreTest, AnEntryWhoseTypeIsNotANameReadsAsDefault) {
    fs::create_directories(dir);
    {
        std::ofstream out(file);
        // The values would all fit the getters used below; only the types are wrong, being a
        // number, null and a boolean where a name belongs. Such an entry is passed over by itself,
        // without giving up the whole file.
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
    // Opening the store is enough to move the file aside. No save is needed for that.
    Engine::FilePreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("VolFX"));
    EXPECT_EQ(BadCopies().size(), 1u);
    ASSERT_EQ(Engine::Log::Captured().size(), 1u);
    EXPECT_EQ(Engine::Log::Captured()[0].level, Engine::LogLevel::Error);
}

TEST_F(FilePreferenceStoreTest, SaveIntoAPlaceThatCannotBeWrittenFailsWithAnError) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    // The folder for this file would have to be made where a regular file stands, which fails for
    // any user, root included.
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
    // Opening a pipe for reading normally waits until someone opens it for writing, which never
    // happens here. The link to nothing looks like a missing file to a check that follows links,
    // though the name is taken.
    const Case cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a named pipe with no writer", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves something different at the path, so the folder is built anew before the
        // next.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        const fs::path path = file;
        // In a child, so that a hang fails the test instead of holding the whole run.
        const fs::file_type before = fs::symlink_status(file).type();
        // The child can only answer through its exit code: 0 if the store started empty with one
        // logged error and the save added no second one, 1 otherwise.
        const auto exit = RunInChild(
            [&path] {
                Engine::FilePreferenceStore store(path);
                const bool startedEmpty = !store.HasKey("VolFXData") && Engine::Log::Captured().size() == 1;
                // There is now a change to save. The result of Save is not looked at; what counts
                // is that the log stays at one line and that the path still holds the same kind of
                // thing afterwards.
                store.SetFloat("VolFXData", 0.5f);
                store.Save();
                ::_exit(startedEmpty && Engine::Log::Captured().size() == 1 ? 0 : 1);
            },
            10.0);
        EXPECT_EQ(exit, 0) << "starts empty with one logged error, at once, and says nothing more on a save";
        // The status is read without following links, so the dangling link is compared as a link
        // and does not count as missing.
        EXPECT_EQ(fs::symlink_status(file).type(), before) << "what was there is left alone, even by a save";
    }
}

TEST_F(FilePreferenceStoreTest, FilesTooDeepOrTooLargeAreKeptAsideAndTheStoreSavesAgain) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // The whole file is the first level and an entry the second, so a list inside "value" is
    // already the third. The long text passes the limit of 1048576 bytes with 1100000 characters.
    // The number 1e400 is beyond the largest double, about 1.8e308, and column 46 is its last
    // digit.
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
        // Starts the log afresh for each case, since exactly one line is expected from it.
        Engine::Log::ClearCaptured();
        Engine::FilePreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("VolFXData"));
        ASSERT_EQ(BadCopies().size(), 1u);
        EXPECT_EQ(Read(BadCopies()[0]), c.text) << "the player's file is kept as it was";
        ASSERT_EQ(Engine::Log::Captured().size(), 1u);
        EXPECT_NE(Engine::Log::Captured()[0].text.find("is unreadable (" + c.reason + ")"), std::string::npos)
            << Engine::Log::Captured()[0].text;
        // Having moved the file aside, the path is free again and the store must work as a new
        // one: the value goes out through Save and is read back by a separate store.
        store.SetFloat("VolFXData", 0.5f);
        EXPECT_TRUE(store.Save());
        EXPECT_FLOAT_EQ(Engine::FilePreferenceStore(file).GetFloat("VolFXData"), 0.5f);
    }
}

TEST_F(FilePreferenceStoreTest, EachDamagedFileIsKeptAsideAndOnlyTheNewestFew) {
    fs::create_directories(dir);
    for (int i = 0; i < 5; ++i) {
        std::ofstream(file) << "{ damaged " << i;
        // Opened just for its constructor, which moves the damaged file away so that the next
        // round writes a new one.
        Engine::FilePreferenceStore store(file);
    }
    const std::vector<fs::path> copies = BadCopies();
    ASSERT_EQ(copies.size(), Engine::FilePreferenceStore::kKeptBadCopies);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Files 0 to 4 are damaged in turn and three copies stay, so the ones left are 2, 3 and 4,
        // hence the + 2. It has to change along with the number of copies kept.
        EXPECT_EQ(Read(copies[i]), "{ damaged " + std::to_string(i + 2)) << copies[i];
    }
}

TEST_F(FilePreferenceStoreTest, ASaveWritesAUniqueTemporaryBesideTheFileAndSyncsTheFolder) {
    FaultyFileOperations calls;
    Engine::FilePreferenceStore store(file, calls);
    store.SetInt("MutedFXData", 1);
    ASSERT_TRUE(store.Save());
    const std::vector<std::string>& journal = calls.Journal();
    // One save makes eight calls, in this order: create, write, fsync, close, rename, then open,
    // fsync and close on the folder. Other tests name a call by its place in this list, so a
    // change to the order also moves the points where they interfere.
    ASSERT_EQ(journal.size(), 8u);
    // The journal notes the pattern for the creation and the real name from the write on, with the
    // X's replaced.
    const std::string created = journal[0].substr(std::string("create ").size());
    const std::string temporary = journal[1].substr(std::string("write ").size());
    EXPECT_EQ(created, (dir / "prefs.json.tmp-XXXXXX").string()) << "named in the file's own folder";
    EXPECT_NE(temporary, created) << "the name is made unique";
    // The temporary has to be in the same folder as the file, because a rename replaces a file in
    // one step only within one file system.
    EXPECT_EQ(fs::path(temporary).parent_path(), dir);
    // The contents are flushed before the rename. The other way round, a crash could leave the
    // file's name pointing at data that never reached the disk.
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
    // Declared before the stores that use them, so that they are destroyed after them.
    FaultyFileOperations firstCalls;
    FaultyFileOperations secondCalls(FaultyFileOperations::Fault::FailOnce, 2);  // its write fails
    Engine::FilePreferenceStore first(file, firstCalls);
    Engine::FilePreferenceStore second(file, secondCalls);
    first.SetFloat("VolFXData", 0.25f);
    second.SetFloat("VolMusicData", 0.75f);
    // Call 5 is the first store's rename: its temporary is complete but not yet in place. The
    // second store now creates its own temporary and fails on call 2, the write. With one shared
    // temporary name, that would have emptied the file the first is about to rename.
    firstCalls.Before(5, [&second] { EXPECT_FALSE(second.Save()); });  // just before the first's rename
    EXPECT_TRUE(first.Save());
    EXPECT_FLOAT_EQ(Engine::FilePreferenceStore(file).GetFloat("VolFXData"), 0.25f)
        << "the first game's save is whole: " << Read(file);
}

TEST_F(FilePreferenceStoreTest, AFailedSaveLeavesNoTemporaryAndTheNextOneWrites) {
    // Only the third call fails. The calls after it work again, so the store can remove its
    // temporary and the second Save goes through without a new store.
    FaultyFileOperations calls(FaultyFileOperations::Fault::FailOnce, 3);  // the flush
    Engine::FilePreferenceStore store(file, calls);
    store.SetString("MavoSav", "cookie::t");
    EXPECT_FALSE(store.Save());
    // A failed save must not count as done; the change stays marked as unsaved, so the next Save
    // still has something to write.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(fs::exists(file));
    // The folder itself was made by the failed save and stays. It has to be empty, whatever name
    // the temporary had.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0) << "nothing left over";
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(Engine::FilePreferenceStore(file).GetString("MavoSav"), "cookie::t");
}

// A file left by a run as another user, or with its mode changed: this user cannot read it. It is the
// player's file all the same, so it is moved aside before anything is saved in its place.
TEST_F(FilePreferenceStoreTest, AFileThisUserCannotReadIsKeptAsideBeforeTheFirstSave) {
    const std::string original = R"({"VolFXData": {"type": "float", "value": 0.25}})";
    fs::create_directories(dir);
    std::ofstream(file) << original;
    // Nobody may read the file, but the folder is open to all. Moving a file needs rights to its
    // folder and not to the file, so another user can still put it aside.
    fs::permissions(file, fs::perms::none);
    fs::permissions(dir, fs::perms::all);
    const fs::path path = file;
    // Rights given up cannot be taken back, so this happens in a child and the test itself keeps
    // its own. The group is changed before the user, because without root the group can no longer
    // be set. Exit codes tell the failures apart: 3 for rights not given up, 1 for a wrong start
    // or log, 2 for a failed save.
    const auto exit = RunInChild(
        [&path] {
            // Root reads any file: the store is opened as a user without rights to it.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(3);
            }
            Engine::FilePreferenceStore store(path);
            if (store.HasKey("VolFXData") || Engine::Log::Captured().size() != 1 ||
                Engine::Log::Captured()[0].text.find("kept as") == std::string::npos) {
                ::_exit(1);
            }
            store.SetFloat("VolMusicData", 0.75f);
            ::_exit(store.Save() ? 0 : 2);
        },
        10.0);
    ASSERT_EQ(exit, 0);
    const std::vector<fs::path> copies = BadCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The copy kept the mode of the file it was moved from, which lets nobody read it, so reading
    // is allowed before the contents are compared.
    fs::permissions(copies[0], fs::perms::owner_read);
    EXPECT_EQ(Read(copies[0]), original) << "the unreadable file is kept as it was";
    EXPECT_FLOAT_EQ(Engine::FilePreferenceStore(file).GetFloat("VolMusicData"), 0.75f);
}

// When the unreadable file cannot even be moved (a folder this user may not change), nothing replaces it.
TEST_F(FilePreferenceStoreTest, AnUnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    fs::create_directories(dir);
    std::ofstream(file) << "{ damaged";
    const fs::path path = file;
    // Others may list the folder but not change it, and the file below is for its owner alone.
    // That matters when the test runs as root and the child becomes another user.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const auto exit = RunInChild(
        [&path] {
            // Both branches reach the same state, a file of no use that cannot be moved. As
            // another user the child cannot read it at all; without root it can read it but finds
            // it damaged. In either case the folder lets no name be changed.
            if (::geteuid() == 0) {
                // The folder and the file are root's: another user can change neither.
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                    ::_exit(3);
                }
            } else {
                // Without root, the folder itself is made read-only for this user.
                fs::permissions(path.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
            }
            Engine::FilePreferenceStore store(path);
            store.SetFloat("VolFXData", 0.5f);
            // Save reports success here although nothing is written, and Writes() is what tells
            // the caller so. The exit code is 0 only if both hold and the log has the single line
            // about it.
            const bool saved = store.Save();
            const auto lines = Engine::Log::CapturedTexts();
            ::_exit(!store.Writes() && saved && lines.size() == 1 &&
                            lines[0].find("not saved over it") != std::string::npos
                        ? 0
                        : 1);
        },
        10.0);
    // Gives back the rights to the folder that the child may have taken away; without them
    // TearDown could not delete what is in it.
    fs::permissions(dir, fs::perms::all);
    EXPECT_EQ(exit, 0) << "one line says the changes are not saved over it";
    EXPECT_TRUE(BadCopies().empty());
    EXPECT_EQ(Read(file), "{ damaged");
}

TEST_F(FilePreferenceStoreTest, TheCopyJustKeptAsideSurvivesPruningAfterTheClockWasSetBack) {
    fs::create_directories(dir);
    // Three copies dated 2099 already fill the allowance. Today's copy sorts before them, so
    // pruning by name alone would delete the very copy that was just made.
    for (const char* stamp :
         {"20990101T000000.000001Z", "20990101T000000.000002Z", "20990101T000000.000003Z"}) {
        std::ofstream(dir / ("prefs.json.bad-" + std::string(stamp))) << "{ from the future";
    }
    std::ofstream(file) << "{ damaged today";
    Engine::FilePreferenceStore store(file);
    const std::vector<fs::path> copies = BadCopies();
    ASSERT_EQ(copies.size(), Engine::FilePreferenceStore::kKeptBadCopies);
    // Today's date sorts ahead of 2099, so the new copy comes first in the list and one of the
    // future ones had to go.
    EXPECT_EQ(Read(copies[0]), "{ damaged today") << "the copy the log names is there";
    const auto lines = Engine::Log::CapturedTexts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("kept as " + copies[0].string()), std::string::npos) << lines[0];
}

// What a save writes is what a load accepts, and the other way round: a file that loads is one the
// store can write back.
TEST_F(FilePreferenceStoreTest, AFileIsMeasuredAtLoadAsASaveWouldWriteIt) {
    // Many small entries: compact, just under the bound; indented, well over it.
    std::string compact = "{";
    // Stops less than 100000 bytes below the limit of 1048576. An entry takes around 30 bytes, so
    // there are tens of thousands of them, and line breaks and indents for each would go past the
    // limit. The file must load all the same.
    for (int i = 0; compact.size() < Engine::FilePreferenceStore::kMaximumFileBytes - 100000; ++i) {
        compact += "\"k" + std::to_string(i) + "\":{\"type\":\"int\",\"value\":1},";
    }
    // Short floats that a save spells out in full: under the bound as written, over it once saved.
    std::string floats = "{";
    // The three characters 1e9 become at least the ten digits of 1000000000. With about 13 bytes
    // an entry there are some 70000 entries, and 7 more bytes for each add far more than the
    // 100000 bytes left.
    for (int i = 0; floats.size() < Engine::FilePreferenceStore::kMaximumFileBytes - 100000; ++i) {
        floats += "\"f" + std::to_string(i) + "\":1e9,";
    }
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    // The entry added at the end closes the object after the last comma and is the key that shows
    // whether the file was loaded.
    const std::vector<Case> cases = {
        {"compact, over the bound once indented",
         compact + "\"VolFXData\":{\"type\":\"float\",\"value\":0.5}}", true},
        {"larger when written back than the bound",
         floats + "\"VolFXData\":{\"type\":\"float\",\"value\":0.5}}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file, std::ios::binary) << c.text;
        Engine::Log::ClearCaptured();
        {
            Engine::FilePreferenceStore store(file);
            EXPECT_EQ(store.HasKey("VolFXData"), c.loads);
            EXPECT_EQ(BadCopies().size(), c.loads ? 0u : 1u);
            store.SetInt("MutedFXData", 1);
            // Holds for both files: the one that loaded still fits with one entry more, and the
            // one that was refused has been moved aside, leaving an empty store to save.
            EXPECT_TRUE(store.Save()) << "every later change is kept";
        }
        Engine::FilePreferenceStore reopened(file);
        EXPECT_EQ(reopened.GetInt("MutedFXData"), 1);
        EXPECT_EQ(reopened.HasKey("VolFXData"), c.loads);
    }
}

TEST_F(FilePreferenceStoreTest, ASaveThatKeepsFailingTheSameWayIsLoggedOnceUntilOneWorks) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    Engine::FilePreferenceStore store(dir / "blocker" / "prefs.json");
    store.SetInt("MutedFXData", 1);
    // The first failure is logged and the next four are only counted. That is where the "4 more
    // times" comes from in the line written when a save works again.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(store.Save());
    }
    std::vector<std::string> lines = Engine::Log::CapturedTexts();
    ASSERT_EQ(lines.size(), 1u) << "five failures, one line";
    EXPECT_NE(lines[0].find("couldn't be saved"), std::string::npos) << lines[0];
    // With the file out of the way the folder can be made, so the same store saves without being
    // opened anew.
    fs::remove(dir / "blocker");
    EXPECT_TRUE(store.Save());
    lines = Engine::Log::CapturedTexts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("saved to " + (dir / "blocker" / "prefs.json").string() + " again"),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[1].find("repeated 4 more times"), std::string::npos) << lines[1];
}

TEST_F(FilePreferenceStoreTest, OnlyTheStoresOwnLeftoverTemporariesAreRemoved) {
    // The name fits the pattern of a temporary, six letters or digits after "tmp-", so only its
    // being a folder keeps it from removal. This call also creates the folder for the files below.
    fs::create_directories(dir / "prefs.json.tmp-dir123");
    const std::vector<std::string> leftovers = {"prefs.json.tmp-a1B2c3", "prefs.json.tmp-ZZZZZZ"};
    // Each name misses the pattern in one way: three characters, seven characters, a dot among the
    // six, another file's name, a kept copy and the preference file itself.
    const std::vector<std::string> others = {"prefs.json.tmp-abc",
                                             "prefs.json.tmp-abcdefg",
                                             "prefs.json.tmp-ab.c12",
                                             "other.json.tmp-a1B2c3",
                                             "prefs.json.bad-20260101T000000.000000Z",
                                             "prefs.json"};
    for (const auto& name : leftovers) {
        std::ofstream(dir / name) << "{ cut short";
    }
    for (const auto& name : others) {
        std::ofstream(dir / name) << "{}";
    }
    // Returns how many files it removed, so the folder and the six other names must not be
    // counted.
    EXPECT_EQ(Engine::FilePreferenceStore::RemoveLeftoverTemporaries(file), leftovers.size());
    for (const auto& name : leftovers) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    for (const auto& name : others) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json.tmp-dir123"));
}

// A second game on a folder that another game holds.
TEST_F(FilePreferenceStoreTest, AReadOnlyStoreReadsTheFileAndNeverChangesTheFolder) {
    fs::create_directories(dir);
    const std::string original = R"({"VolFXData": {"type": "float", "value": 0.25}})";
    std::ofstream(file) << original;
    // This name is one that RemoveLeftoverTemporaries would match. It belongs to a save still
    // running elsewhere, so a read-only store has to leave it alone.
    std::ofstream(dir / "prefs.json.tmp-a1B2c3") << "{ another game's save in flight";
    {
        Engine::FilePreferenceStore store(file, Engine::FilePreferenceStore::Access::ReadOnly);
        EXPECT_FLOAT_EQ(store.GetFloat("VolFXData"), 0.25f);
        store.SetFloat("VolFXData", 0.75f);
        // Save gives true without writing, and the changed value lives only in this store's
        // memory. The file is compared after the block, so a write made as the store is destroyed
        // would show as well.
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(Read(file), original);
    // Now the file is one that a store with full access would move aside. The read-only store
    // starts empty too, but leaves the damaged file in its place.
    std::ofstream(file, std::ios::trunc) << "{ damaged";
    {
        Engine::FilePreferenceStore store(file, Engine::FilePreferenceStore::Access::ReadOnly);
        EXPECT_FALSE(store.HasKey("VolFXData"));
    }
    EXPECT_TRUE(BadCopies().empty()) << "only the game that holds the folder moves files";
    EXPECT_EQ(Read(file), "{ damaged");
    EXPECT_TRUE(fs::exists(dir / "prefs.json.tmp-a1B2c3"));
}

}  // namespace
