/*
 * Builds one file path from the temporary folder, the running test's names, the process id and the
 * caller's suffix.
 */
#include "support/TestTempPath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

std::string TestTempPath(const std::string& what) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string owner = "domino";
    // Outside a running test there is no info, so the owner stays "domino".
    if (test != nullptr) {
        owner += std::string("_") + test->test_suite_name() + "_" + test->name();
    }
    // A parameterised suite's name has its instantiation's prefix before a slash.
    std::replace(owner.begin(), owner.end(), '/', '_');
    return ::testing::TempDir() + owner + "_" + std::to_string(::getpid()) + "_" + what;
}
