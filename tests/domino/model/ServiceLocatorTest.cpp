/*
 * Checks the registry that maps an interface type to the object serving it: who wins a key, what a
 * lookup gives and logs when nothing is there, and how registrations end. Set and Remove work on
 * the key directly, while Register returns a handle whose end takes the registration with it. Get
 * reports a missing key and Find stays silent. The last test runs the DependencyCache accessors
 * against an empty registry and reads from the log which interface each one asked for.
 */
#include "domino/model/ServiceLocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IRepositionTile.h"
#include "support/GameFixture.h"

namespace RegistryProbe {
// The probes live in a named namespace, outside the anonymous one, so that the log can be compared
// with the plain name RegistryProbe::IFirst.
struct IFirst {
    virtual ~IFirst() = default;
    virtual int First() const = 0;
};
struct ISecond {
    virtual ~ISecond() = default;
    virtual int Second() const = 0;
};
// Implements both, so the two interface views of one object sit at different addresses.
struct Both : IFirst, ISecond {
    int First() const override { return 1; }
    int Second() const override { return 2; }
};
}  // namespace RegistryProbe

namespace {

using namespace VornTemplates::Domino;
using Model::ServiceLocator;
using RegistryProbe::Both;
using RegistryProbe::IFirst;
using RegistryProbe::ISecond;

// The runtime is made anew for each test, so a key taken in one test is free again in the next.
class ServiceLocatorTest : public GameFixture {
protected:
    // The registry of the test's runtime, which SetUp makes.
    static ServiceLocator& Registry() { return ServiceLocator::Instance(); }
};

TEST_F(ServiceLocatorTest, FirstRegistrationWins) {
    Both first;
    Both second;
    EXPECT_TRUE(Registry().Set<IFirst>(&first));
    // A second Set on a taken key returns false and keeps the first object, without writing a
    // debug line.
    EXPECT_FALSE(Registry().Set<IFirst>(&second));
    EXPECT_EQ(Registry().Get<IFirst>(), &first);
    EXPECT_TRUE(DebugLines().empty());
}

TEST_F(ServiceLocatorTest, KeysAreInterfacesAndEachGivesItsOwnView) {
    Both both;
    EXPECT_TRUE(Registry().Set<IFirst>(&both));
    EXPECT_TRUE(Registry().Set<ISecond>(&both));
    // The cast moves the pointer to the ISecond part of the object. A registry that handed back
    // the address stored for IFirst would fail here, before the call below goes through the wrong
    // interface.
    ASSERT_EQ(Registry().Get<ISecond>(), static_cast<ISecond*>(&both));
    EXPECT_EQ(Registry().Get<ISecond>()->Second(), 2);
    EXPECT_EQ(Registry().Get<IFirst>()->First(), 1);
    // Registered as interfaces only: the class itself is not a key.
    EXPECT_EQ(Registry().Get<Both>(), nullptr);
}

TEST_F(ServiceLocatorTest, MissingInterfaceLogsItsFullNameAndGivesNull) {
    EXPECT_EQ(Registry().Get<IFirst>(), nullptr);
    EXPECT_EQ(DebugLines(),
              std::vector<std::string>{"Not found key: RegistryProbe::IFirst, try find interface"});
}

TEST_F(ServiceLocatorTest, RegisteredNullComesBackNullWithoutALogLine) {
    // A null is a registration like any other: it takes the key. That is why the lookup logs
    // nothing and the later object is refused. Only a key that was never set, or was removed,
    // counts as missing.
    EXPECT_TRUE(Registry().Set<IFirst>(nullptr));
    EXPECT_EQ(Registry().Get<IFirst>(), nullptr);
    EXPECT_TRUE(DebugLines().empty());
    Both late;
    EXPECT_FALSE(Registry().Set<IFirst>(&late));
}

TEST_F(ServiceLocatorTest, RemoveFreesTheKeyForANewRegistration) {
    Both first;
    Both second;
    Registry().Remove<IFirst>();  // nothing there: nothing happens
    Registry().Set<IFirst>(&first);
    Registry().Set<ISecond>(&first);
    Registry().Remove<IFirst>();
    EXPECT_EQ(Registry().Get<IFirst>(), nullptr);
    // Removal goes by key, not by object: the same object stays registered under its other
    // interface.
    EXPECT_EQ(Registry().Get<ISecond>(), &first);
    EXPECT_TRUE(Registry().Set<IFirst>(&second));
    EXPECT_EQ(Registry().Get<IFirst>(), &second);
}

// A registration made with Register lasts as long as its handle: it goes with the object that keeps
// it, leaves a later object's registration alone, and a refused one removes nothing.
TEST_F(ServiceLocatorTest, ARegistrationEndsWithItsHandle) {
    Both first;
    Both second;
    {
        // Both handles live only in this block. The refused one is inactive from the start, since
        // the key already belongs to first.
        const Model::Registration held = Registry().Register<IFirst>(&first);
        EXPECT_TRUE(held.Active());
        EXPECT_EQ(Registry().Get<IFirst>(), &first);
        const Model::Registration refused = Registry().Register<IFirst>(&second);
        EXPECT_FALSE(refused.Active()) << "the first registration wins";
    }
    EXPECT_EQ(Registry().Find<IFirst>(), nullptr) << "gone with its handle";

    // The handle outlives its registration: the key is removed and given to second while stale
    // still exists. Its own Remove must then see that the entry is no longer its own and leave it
    // alone.
    Model::Registration stale = Registry().Register<IFirst>(&first);
    Registry().Remove<IFirst>();
    Registry().Set<IFirst>(&second);
    stale.Remove();
    EXPECT_EQ(Registry().Get<IFirst>(), &second) << "a later object's registration stays";
    // The generation must not move when Remove finds nothing, so an unchanged value means that no
    // registration was taken away in between.
    const std::uint64_t removals = Registry().Generation();
    Registry().Remove<ISecond>();  // nothing there
    EXPECT_EQ(Registry().Generation(), removals);
}

// Outside the debug log (which the game keeps switched off) a debug build says in the game's log
// that a lookup found nothing.
TEST_F(ServiceLocatorTest, AFailedLookupWarnsInTheGamesLogWhenAsked) {
    Registry().WarnOnMissingLookups(true);
    EXPECT_EQ(Registry().Get<IFirst>(), nullptr);
    EXPECT_EQ(Registry().Find<ISecond>(), nullptr) << "a service a scene may go without: no warning";
    const std::vector<std::string> lines = LogLines();
    // Two lookups failed but there is just one line, which shows that Find does not warn.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No service is registered under RegistryProbe::IFirst"), std::string::npos)
        << lines[0];
    Registry().WarnOnMissingLookups(false);
    EXPECT_EQ(Registry().Get<IFirst>(), nullptr);
    // The count is still 1 because the captured lines are kept and the lookup after switching off
    // adds none.
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(ServiceLocatorTest, EveryServiceInterfaceIsNamedInFullInTheLogLine) {
    using Controller::DependencyCache;
    // Pairs each interface name, written relative to VornTemplates::Domino, with a lookup that
    // should ask for it. The accessor's name can differ from the interface: TilePreview looks up
    // IPreviewTileView. A new accessor is checked only once it has a row here.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"View::ITurnControllerView", [] { DependencyCache::TurnView(); }},
        {"View::IPlayer2ViewInfo", [] { DependencyCache::Player2ViewInfo(); }},
        {"Controller::IAIController", [] { DependencyCache::AiController(); }},
        {"Controller::ITimer", [] { DependencyCache::Timer(); }},
        {"View::ITimerView", [] { DependencyCache::TimerView(); }},
        {"View::IMovementAssistant", [] { DependencyCache::MovementAssistant(); }},
        {"Controller::ITileCollection", [] { DependencyCache::TilesCollections(); }},
        {"View::IBoneyardView", [] { DependencyCache::BoneyardView(); }},
        {"Controller::ITileRootWorldHandler", [] { DependencyCache::TileWorldRootHandler(); }},
        {"View::ITilesUICollectionsView", [] { DependencyCache::TilesUICollectionsView(); }},
        {"View::IScoreView", [] { DependencyCache::ScoreView(); }},
        {"View::IPopupHandler", [] { DependencyCache::PopupHandler(); }},
        {"Controller::ISoundController", [] { DependencyCache::SoundController(); }},
        {"Controller::ICameraController", [] { DependencyCache::CameraController(); }},
        {"Controller::IDominoController", [] { DependencyCache::DominoController(); }},
        {"View::IPreviewTileView", [] { DependencyCache::TilePreview(); }},
        {"Controller::IRepositionTile",
         [] { ServiceLocator::Instance().Get<Controller::IRepositionTile>(); }},
    };
    for (const auto& [name, lookUp] : cases) {
        // Captured lines pile up, so without clearing them the second case would see two lines and
        // fail the exact comparison.
        Model::Debug::ClearCaptured();
        lookUp();
        EXPECT_EQ(DebugLines(), std::vector<std::string>{"Not found key: VornTemplates::Domino::" + name +
                                                         ", try find interface"});
    }
}

}  // namespace
