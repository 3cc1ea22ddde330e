/*
 * Checks that DependencyCache gives the timer now registered with ServiceLocator and drops its
 * answer once that registration ends. Each test registers fakes, asks the cache and compares
 * addresses, so the fakes need no behaviour. Failed lookups leave debug lines, which the tests
 * count to see when the registry was asked in vain.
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

// A removed registration is an object that is gone: the cache must not hand it out any more, whether
// it was removed by name or by the handle of the object that registered.
TEST_F(DependencyCacheTest, ForgetsItsAnswersWhenARegistrationIsRemoved) {
    FakeTimer first;
    FakeTimer second;
    ServiceLocator::Instance().Set<Controller::ITimer>(&first);
    ASSERT_EQ(DependencyCache::Timer(), &first);

    ServiceLocator::Instance().Remove<Controller::ITimer>();
    ServiceLocator::Instance().Set<Controller::ITimer>(&second);
    // Nothing asks the cache between the removal and this call, so a kept answer would still be
    // the first timer.
    EXPECT_EQ(DependencyCache::Timer(), &second);
    EXPECT_TRUE(DebugLines().empty());

    ServiceLocator::Instance().Remove<Controller::ITimer>();
    {
        FakeTimer third;
        // Declared after the timer, so it is destroyed first and the registration ends while its
        // object still exists.
        const Model::Registration kept = ServiceLocator::Instance().Register<Controller::ITimer>(&third);
        EXPECT_EQ(DependencyCache::Timer(), &third);
    }
    EXPECT_EQ(ServiceLocator::Instance().Find<Controller::ITimer>(), nullptr);
    EXPECT_EQ(DependencyCache::Timer(), nullptr) << "the handle went with its object";
}

TEST_F(DependencyCacheTest, ANewRunOfTheGameAsksTheRegistryAgain) {
    FakeTimer first;
    ServiceLocator::Instance().Set<Controller::ITimer>(&first);
    ASSERT_EQ(DependencyCache::Timer(), &first);
    // The old runtime must be gone before the new one is built; assigning directly would construct
    // the new one first. The timer itself lives on, so the null answer below comes from the new
    // run.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(clock, machine);
    EXPECT_EQ(DependencyCache::Timer(), nullptr);
    ServiceLocator::Instance().Set<Controller::ITimer>(&first);
    EXPECT_EQ(DependencyCache::Timer(), &first);
}

}  // namespace
