/*
 * Keeps one random id per install in a small file and checks what happens to that file on disk.
 * LoadOrCreate returns the stored id if it is well formed, and otherwise makes a new one and
 * writes it. The tests prepare the path in different states, such as absent, damaged, too widely
 * readable, a symbolic link or below something that is no folder, and then look at the id, the
 * file's mode and the captured log. The fixture gives each test its own folder and removes it
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AdvertisingId.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::AdvertisingId;

class AdvertisingIdTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test's name keep runs side by side out of each other's files. The
        // folder is only named here, not created, so the first test also shows that LoadOrCreate
        // makes it.
        dir = fs::temp_directory_path() / ("domino-advid-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        file = dir / "advertising_id";
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // The mask leaves just the mode bits, so the result can be compared with a set of permissions
    // directly.
    fs::perms Mode() const { return fs::status(file).permissions() & fs::perms::mask; }

    fs::path dir;
    fs::path file;
};

TEST_F(AdvertisingIdTest, OneRandomIdPerInstallKeptPrivate) {
    const std::string id = AdvertisingId::LoadOrCreate(file);
    ASSERT_TRUE(AdvertisingId::IsWellFormed(id)) << id;
    EXPECT_EQ(Mode(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(AdvertisingId::LoadOrCreate(file), id) << "the same install keeps its id";

    // Removing the file stands for a new install, since the id is kept nowhere else that
    // LoadOrCreate would find it.
    fs::remove(file);
    EXPECT_NE(AdvertisingId::LoadOrCreate(file), id) << "a new install gets another one";
}

TEST_F(AdvertisingIdTest, ADamagedOrWidenedFileIsMended) {
    fs::create_directories(dir);
    std::ofstream(file) << "../../etc/passwd\n";
    const std::string id = AdvertisingId::LoadOrCreate(file);
    EXPECT_TRUE(AdvertisingId::IsWellFormed(id));
    EXPECT_EQ(Engine::Log::Captured().size(), 1u);

    // Opens the mode to everyone. The id is still well formed, so it must be kept while the mode
    // goes back to owner read and write.
    fs::permissions(file, fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(AdvertisingId::LoadOrCreate(file), id);
    EXPECT_EQ(Mode(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AdvertisingIdTest, LinksInThePlaceOfTheFileOrItsTemporaryAreNeverWrittenThrough) {
    fs::create_directories(dir);
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "keep me\n";
    // Set outright so that the mode does not depend on the process's umask; it also differs from
    // the id file's mode, so a change made through the link would show.
    fs::permissions(
        victim,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
        fs::perm_options::replace);
    const fs::perms victimMode = fs::status(victim).permissions() & fs::perms::mask;
    const struct {
        const char* name;
        fs::path link;
    } cases[] = {{"a link named as the old fixed temporary", dir / "advertising_id.tmp"},
                 {"a link in the place of the file", file}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to start without a stored id, or LoadOrCreate would return the last one
        // and write nothing. Removing a symbolic link removes the link, not its target.
        fs::remove(file);
        fs::remove(c.link);
        fs::create_symlink(victim, c.link);
        const std::string id = AdvertisingId::LoadOrCreate(file);
        EXPECT_TRUE(AdvertisingId::IsWellFormed(id));
        std::ifstream in(victim);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "keep me") << "the link's target is untouched";
        EXPECT_EQ(fs::status(victim).permissions() & fs::perms::mask, victimMode) << "and keeps its mode";
        EXPECT_FALSE(fs::is_symlink(file)) << "the id is a file of its own";
        EXPECT_EQ(AdvertisingId::LoadOrCreate(file), id);
        fs::remove(c.link);
    }
}

TEST_F(AdvertisingIdTest, DeletingRemovesTheIdAndALinkButNeverItsTarget) {
    const std::string id = AdvertisingId::LoadOrCreate(file);
    EXPECT_TRUE(AdvertisingId::Delete(file));
    EXPECT_FALSE(fs::exists(file));
    // The result says whether something was removed, so a second call in a row gives false.
    EXPECT_FALSE(AdvertisingId::Delete(file)) << "nothing left to delete";

    std::ofstream(dir / "victim") << "keep me\n";
    // The link now stands where the id file was. Delete has to take away the link itself and leave
    // the file it points to.
    fs::create_symlink(dir / "victim", file);
    EXPECT_TRUE(AdvertisingId::Delete(file));
    EXPECT_TRUE(fs::exists(dir / "victim"));
    EXPECT_NE(AdvertisingId::LoadOrCreate(file), id) << "a new id after a deletion";
}

TEST_F(AdvertisingIdTest, NoPlaceToKeepItMeansNoId) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    // The parent in this path is a regular file, so no folder or file can be made below it, not
    // even by root. This fails the same way for any user, unlike a test built on permissions.
    EXPECT_EQ(AdvertisingId::LoadOrCreate(dir / "blocker" / "advertising_id"), "");
    ASSERT_EQ(Engine::Log::Captured().size(), 1u);
    EXPECT_EQ(Engine::Log::Captured()[0].level, Engine::LogLevel::Error);
}

TEST(AdvertisingIdFormTest, OnlyTheVersionFourFormIsWellFormed) {
    EXPECT_TRUE(AdvertisingId::IsWellFormed("38400000-8cf0-41bd-b23e-10b96e40000d"));
    // The third group must start with 4, the version digit of a random UUID; here it starts with
    // 1. The next two fail for capital letters and for a last group of 11 digits instead of 12.
    EXPECT_FALSE(AdvertisingId::IsWellFormed("38400000-8cf0-11bd-b23e-10b96e40000d"));
    EXPECT_FALSE(AdvertisingId::IsWellFormed("38400000-8CF0-41bd-b23e-10b96e40000d"));
    EXPECT_FALSE(AdvertisingId::IsWellFormed("38400000-8cf0-41bd-b23e-10b96e40000"));
    EXPECT_FALSE(AdvertisingId::IsWellFormed(""));
}

}  // namespace
