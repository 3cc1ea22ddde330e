#include "domino/model/ServiceLocator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IRepositionTile.h"
#include "support/GameFixture.h"

namespace RegistryProbe {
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

class ServiceLocatorTest : public GameFixture {
protected:
    ServiceLocator& registry = ServiceLocator::Instance();
};

TEST_F(ServiceLocatorTest, FirstRegistrationWins) {
    Both first;
    Both second;
    EXPECT_TRUE(registry.Set<IFirst>(&first));
    EXPECT_FALSE(registry.Set<IFirst>(&second));
    EXPECT_EQ(registry.Get<IFirst>(), &first);
    EXPECT_TRUE(DebugLines().empty());
}

TEST_F(ServiceLocatorTest, KeysAreInterfacesAndEachGivesItsOwnView) {
    Both both;
    EXPECT_TRUE(registry.Set<IFirst>(&both));
    EXPECT_TRUE(registry.Set<ISecond>(&both));
    ASSERT_EQ(registry.Get<ISecond>(), static_cast<ISecond*>(&both));
    EXPECT_EQ(registry.Get<ISecond>()->Second(), 2);
    EXPECT_EQ(registry.Get<IFirst>()->First(), 1);
    // Registered as interfaces only: the class itself is not a key.
    EXPECT_EQ(registry.Get<Both>(), nullptr);
}

TEST_F(ServiceLocatorTest, MissingInterfaceLogsItsFullNameAndGivesNull) {
    EXPECT_EQ(registry.Get<IFirst>(), nullptr);
    EXPECT_EQ(DebugLines(),
              std::vector<std::string>{"Not found key: RegistryProbe::IFirst, try find interface"});
}

TEST_F(ServiceLocatorTest, RegisteredNullComesBackNullWithoutALogLine) {
    EXPECT_TRUE(registry.Set<IFirst>(nullptr));
    EXPECT_EQ(registry.Get<IFirst>(), nullptr);
    EXPECT_TRUE(DebugLines().empty());
    Both late;
    EXPECT_FALSE(registry.Set<IFirst>(&late));
}

TEST_F(ServiceLocatorTest, RemoveFreesTheKeyForANewRegistration) {
    Both first;
    Both second;
    registry.Remove<IFirst>();  // nothing there: nothing happens
    registry.Set<IFirst>(&first);
    registry.Set<ISecond>(&first);
    registry.Remove<IFirst>();
    EXPECT_EQ(registry.Get<IFirst>(), nullptr);
    EXPECT_EQ(registry.Get<ISecond>(), &first);
    EXPECT_TRUE(registry.Set<IFirst>(&second));
    EXPECT_EQ(registry.Get<IFirst>(), &second);
}

TEST_F(ServiceLocatorTest, EveryServiceInterfaceIsNamedInFullInTheLogLine) {
    using Controller::DependencyCache;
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
        Model::Debug::ClearCaptured();
        lookUp();
        EXPECT_EQ(DebugLines(), std::vector<std::string>{"Not found key: VornTemplates::Domino::" + name +
                                                         ", try find interface"});
    }
}

}  // namespace
