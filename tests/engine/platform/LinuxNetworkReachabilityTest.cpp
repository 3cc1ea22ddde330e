/*
 * Feeds LinuxNetworkReachability made-up kernel files and checks when it calls the network
 * reachable. A test writes route tables with Routes and interface states with Interface, then asks
 * through Reachable. The answer needs both a default route that is up and an interface that can
 * carry it, so the tests spoil one of these at a time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/LinuxNetworkReachability.h"

namespace {

namespace fs = std::filesystem;

// A fake /proc/net and /sys/class/net in a temporary folder.
class LinuxNetworkReachabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test runs in parallel out of each other's
        // folders.
        root = fs::temp_directory_path() / ("domino-net-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "proc");
        fs::create_directories(root / "sys");
    }
    void TearDown() override { fs::remove_all(root); }

    // Both tables are rewritten on each call, so leaving out the IPv6 text empties that table.
    void Routes(const std::string& ipv4, const std::string& ipv6 = "") {
        std::ofstream(root / "proc" / "route")
            << "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
            << ipv4;
        std::ofstream(root / "proc" / "ipv6_route") << ipv6;
    }
    // An empty state writes no operstate file; one from an earlier call would stay.
    void Interface(const std::string& name, const std::string& flags, const std::string& state) {
        fs::create_directories(root / "sys" / name);
        std::ofstream(root / "sys" / name / "flags") << flags << "\n";
        if (!state.empty()) {
            std::ofstream(root / "sys" / name / "operstate") << state << "\n";
        }
    }
    // Builds a new object for each question, so it sees the files as they are now.
    bool Reachable() { return Engine::LinuxNetworkReachability(root / "proc", root / "sys").IsReachable(); }

    fs::path root;
};

// Destination and mask of zero make this the default route; flags 0003 mean up and through a
// gateway.
constexpr const char* kDefaultVia = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
// A mask of 00FFFFFF limits this route to its own subnet, and flags 0001 mean up without a
// gateway.
constexpr const char* kLocalOnly = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";

TEST_F(LinuxNetworkReachabilityTest, ADefaultRouteThroughALiveInterfaceIsReachable) {
    // The local route comes first, so the reader has to go on past a line that does not match.
    Routes(std::string(kLocalOnly) + kDefaultVia);
    Interface("eth0", "0x1003", "up");
    EXPECT_TRUE(Reachable());
}

TEST_F(LinuxNetworkReachabilityTest, NoDefaultRouteOrADeadInterfaceIsNotReachable) {
    Routes(kLocalOnly);
    Interface("eth0", "0x1003", "up");
    EXPECT_FALSE(Reachable()) << "only a local route";

    Routes(kDefaultVia);
    // The lowest flag bit means the interface is up: 0x1003 has it, 0x1002 does not.
    Interface("eth0", "0x1002", "down");
    EXPECT_FALSE(Reachable()) << "interface down";
    Interface("eth0", "0x1003", "down");
    EXPECT_FALSE(Reachable()) << "cable out";
    Interface("eth0", "0x1003", "unknown");
    EXPECT_TRUE(Reachable()) << "a link that does not report its state";

    // The interface was good enough a moment ago, so only the route's flags of 0000 can change the
    // answer.
    Routes("eth0\t00000000\t010200C0\t0000\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_FALSE(Reachable()) << "a route that is not up";
    fs::remove_all(root / "proc");
    EXPECT_FALSE(Reachable()) << "no route tables at all";
}

TEST_F(LinuxNetworkReachabilityTest, AnIpv6DefaultRouteCountsButNotTheLoopbacksUnreachableOne) {
    const std::string zeros(32, '0');
    // The destination is all zeros with prefix length 00, just like a default route. What tells it
    // apart are the flags 00200200, whose up bit is clear, and the device lo.
    const std::string unreachable =
        zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200       lo\n";
    Routes(kLocalOnly, unreachable);
    Interface("lo", "0x9", "unknown");
    EXPECT_FALSE(Reachable());
    // The refused route stays in front of the real one and must not end the search.
    Routes(kLocalOnly, unreachable + zeros + " 00 " + zeros +
                           " 00 fe800000000000000000000000000001 00000400 "
                           "00000002 00000000 00000003     wlan0\n");
    Interface("wlan0", "0x1003", "up");
    EXPECT_TRUE(Reachable());
}

}  // namespace
