#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"

namespace {

// What shows a preference every frame reads it again only when the revision moved, so every change a
// reader could see must move it, and a revision seen once must never come back.
TEST(PreferencesRevisionTest, EveryChangeMovesTheRevisionAndNoRevisionComesBack) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    std::set<std::uint64_t> seen{Engine::Preferences::Revision()};
    auto moved = [&seen] { return seen.insert(Engine::Preferences::Revision()).second; };

    Engine::Preferences::Store().SetInt("level", 2);
    EXPECT_TRUE(moved()) << "a new value";
    Engine::Preferences::Store().SetInt("level", 2);
    EXPECT_FALSE(moved()) << "the value already held changes nothing";
    Engine::Preferences::Store().SetString("level", "2");
    EXPECT_TRUE(moved()) << "the same key with another type";
    Engine::Preferences::Store().DeleteKey("missing");
    EXPECT_FALSE(moved());
    Engine::Preferences::Store().DeleteKey("level");
    EXPECT_TRUE(moved());
    Engine::Preferences::Store().SetFloat("volume", 0.5f);
    Engine::Preferences::Store().DeleteAll();
    EXPECT_TRUE(moved());

    // Another store in place: its own count starts again, the revision does not.
    Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
    EXPECT_TRUE(moved()) << "a store put in place";
    Engine::Preferences::Store().SetInt("level", 1);
    EXPECT_TRUE(moved());
    Engine::Preferences::ResetToMemory();
    EXPECT_TRUE(moved()) << "back to memory";
    Engine::Preferences::Store().SetInt("level", 1);
    EXPECT_TRUE(moved());
}

}  // namespace
