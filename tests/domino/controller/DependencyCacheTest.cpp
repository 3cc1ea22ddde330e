/*
 * Checks when the dependency cache asks the service registry and when it answers from memory. A
 * null answer is not kept, a found service is kept even after the registry changes, and a new
 * runtime starts both empty. Failed lookups write a debug line, which lets the tests count them.
 */
#include "domino/controller/DependencyCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domino/model/ServiceLocator.h"
#include "support/GameFixture.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::DependencyCache;
using Model::ServiceLocator;

class FakeTimer : public Controller::ITimer {
public:
    bool IsTimerPaused() const override { return false; }
    void StartTimer(float) override {}
    void StopTimer() override {}
    void Pause(bool) override {}
    void SumTime(float) override {}
    std::string GetStringTime() override { return "5:0"; }
};

class DependencyCacheTest : public GameFixture {};

TEST_F(DependencyCacheTest, AsksAgainUntilTheServiceRegisters) {
    EXPECT_EQ(DependencyCache::Timer(), nullptr);
    EXPECT_EQ(DependencyCache::Timer(), nullptr);
    EXPECT_EQ(DebugLines().size(), 2u);  // each empty answer was a fresh lookup

    FakeTimer timer;
    ServiceLocator::Instance().Set<Controller::ITimer>(&timer);
    EXPECT_EQ(DependencyCache::Timer(), &timer);
}

TEST_F(DependencyCacheTest, KeepsItsFirstAnswerAfterTheEntryIsRemoved) {
    FakeTimer first;
    FakeTimer second;
    ServiceLocator::Instance().Set<Controller::ITimer>(&first);
    ASSERT_EQ(DependencyCache::Timer(), &first);

    // The registry now holds `second`, but the cache does not notice. Code that swaps a service
    // during a run cannot rely on the cache to follow.
    ServiceLocator::Instance().Remove<Controller::ITimer>();
    ServiceLocator::Instance().Set<Controller::ITimer>(&second);
    EXPECT_EQ(DependencyCache::Timer(), &first);
    EXPECT_TRUE(DebugLines().empty());
}

TEST_F(DependencyCacheTest, ANewRunOfTheGameAsksTheRegistryAgain) {
    FakeTimer first;
    ServiceLocator::Instance().Set<Controller::ITimer>(&first);
    ASSERT_EQ(DependencyCache::Timer(), &first);
    // The old runtime must be gone before the new one is built; a plain assignment would build the
    // new one first. `first` was never removed by hand, so the null below shows that the change of
    // runtime cleared it.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(clock, machine);
    EXPECT_EQ(DependencyCache::Timer(), nullptr);
    ServiceLocator::Instance().Set<Controller::ITimer>(&first);
    EXPECT_EQ(DependencyCache::Timer(), &first);
}

}  // namespace
