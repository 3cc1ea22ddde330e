/*
 * Checks where the facts told about the machine are kept: in the Machine, not in the Runtime that
 * was current when they were set. PretendEverything sets them through one runtime, and a second
 * runtime on the same Machine must still see them, while a runtime made without that Machine must
 * see the defaults. With no runtime at all, reads fall back to the real machine and changes end
 * the process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Machine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/platform/WallClock.h"
#include "engine/render/FontSettings.h"

namespace {
using namespace Engine;

constexpr std::int64_t kSetTime = 1'900'000'000;

// Answers that there is no network and counts the questions, so a test can tell whether this
// object was asked or another one.
class CountingReachability final : public INetworkReachability {
public:
    explicit CountingReachability(int& asked) : _asked(asked) {}
    bool IsReachable() override {
        ++_asked;
        return false;
    }

private:
    // Refers to the test's own counter, which can be read however long this object lives.
    int& _asked;
};

// Everything a test may pretend about the machine, told to the current runtime.
void PretendEverything(std::vector<std::string>& opened, int& asked) {
    Browser::InstallOpener([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    Device::InstallReachability(std::make_unique<CountingReachability>(asked));
    WallClock::Set(kSetTime);
    DataDirectory::Set("/data/of/the/test");
    DeviceIdentity::Set("device-of-the-test");
    FontSettings::RegularPath("/fonts/Regular.ttf");
    FontSettings::BoldPath("/fonts/Bold.ttf");
}

TEST(MachineTest, ARestartOnTheSameMachineKeepsWhatItWasToldAndAFreshRuntimeKnowsNothingOfIt) {
    ManualClock clock;
    Machine machine;
    std::vector<std::string> opened;
    int asked = 0;
    {
        // The block ends this runtime before the next one starts, as in a restart.
        Runtime first(clock, machine);
        PretendEverything(opened, asked);
    }
    {
        Runtime restarted(clock, machine);
        EXPECT_TRUE(Browser::Open("https://example.org/"));
        EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
        EXPECT_FALSE(Device::IsNetworkReachable());
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(WallClock::NowUtcSeconds(), kSetTime);
        EXPECT_EQ(DataDirectory::Get(), std::filesystem::path("/data/of/the/test"));
        // An identifier that was set is returned as it is; the salt leaves no trace in it.
        EXPECT_EQ(DeviceIdentity::UniqueIdentifier("salt"), "device-of-the-test");
        EXPECT_EQ(FontSettings::RegularPath(), "/fonts/Regular.ttf");
        EXPECT_EQ(FontSettings::BoldPath(), "/fonts/Bold.ttf");
    }
    Runtime fresh(clock);
    // The result depends on the computer running the test, so it is ignored and only the counter
    // is checked.
    Device::IsNetworkReachable();
    EXPECT_EQ(asked, 1) << "the kernel's routes answer, not the first machine's stand-in";
    EXPECT_FALSE(WallClock::IsSet());
    EXPECT_FALSE(DataDirectory::Get().has_value());
    EXPECT_NE(DeviceIdentity::UniqueIdentifier("salt"), "device-of-the-test");
    EXPECT_EQ(FontSettings::RegularPath(), Machine::kDefaultRegularFont);
    EXPECT_EQ(FontSettings::BoldPath(), Machine::kDefaultBoldFont);
}

TEST(MachineTest, WithoutARuntimeTheRealMachineAnswersAndAChangeStopsWithOneLine) {
    const auto system =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The two clocks are read one after the other, so up to two seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>(WallClock::NowUtcSeconds()), static_cast<double>(system), 2.0);
    EXPECT_FALSE(DataDirectory::Get().has_value());
    EXPECT_EQ(FontSettings::RegularPath(), Machine::kDefaultRegularFont);
    // The death test runs the statement in a child process, so this one survives to check the
    // next.
    EXPECT_DEATH(WallClock::Set(kSetTime), "engine state used without a runtime");
    EXPECT_DEATH(DataDirectory::Set("/anywhere"), "engine state used without a runtime");
}

}  // namespace
