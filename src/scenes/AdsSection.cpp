#include "scenes/AdsSection.h"

#include "domino/controller/DominoController.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "integration/CoffeeBreak.h"
#include "integration/Loader.h"
#include "integration/ManagerAds.h"
#include "integration/ManagerRaveloTime.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace {
// Over the game's canvas and its popups, under the house ads' own canvas.
constexpr int kParentBannerSortingOrder = 500;

Engine::Node* FindOrCreateRoot(const char* name) {
    Engine::Node* node = Engine::Node::Find(name);
    if (node == nullptr) {
        // Only a newly created root is marked to survive scene changes; one that was found is
        // returned as it is.
        node = Engine::Node::Create(name);
        node->DontDestroyOnLoad();
    }
    return node;
}

Engine::Node* BuildCoffeeBreakPanel(Engine::Node* parentBanner) {
    Engine::Image* panel = UiFactory::Panel(parentBanner, "CoffeeBreakPanel", Placement::Fill(),
                                            Engine::Color::FromBytes(44, 28, 18), "white");
    Engine::Node* card =
        UiFactory::Panel(panel->GetNode(), "Card", Placement::At(0.5f, 0.5f, {0.0f, 0.0f}, {860.0f, 560.0f}),
                         Palette::kIvory)
            ->GetNode();
    UiFactory::Label(
        card, "Text", Placement::Fill(30.0f),
        "<b>Coffee break!</b><br><size=52>Time for a short pause.<br>The game waits for you.</size>", 86.0f,
        Palette::kDarkText);
    // Hidden once its content is built; the caller hands the node to CoffeeBreak as
    // menuCoffeeBreak.
    panel->GetNode()->SetActive(false);
    return panel->GetNode();
}
}  // namespace

// RaveloTimeState belongs to the runtime, so hooks stored in it don't carry over to a new run and
// must be connected again there.
void ConnectAdsAndPartner() {
    ManagerRaveloTime::State().adsWaterfall.SetRestrictedWaterfall = [] {
        ManagerAds::SetRestrictedWaterfall();
    };
    ManagerRaveloTime::State().adsWaterfall.UnRestrictWaterFall = [] { ManagerAds::UnRestrictWaterFall(); };
    ManagerAds::State().partnerCallApi = [] { ManagerRaveloTime::CallApi(); };
    ManagerAds::State().partnerIsRaveloTime = [] { return ManagerRaveloTime::IsRaveloTime(); };
}

void BuildAds(GameSceneParts& /*parts*/) {
    namespace Controller = VornTemplates::Domino::Controller;
    // A deal shows an interstitial only once adsTimer seconds of play have passed since the last
    // full-screen ad (the first deal's request starts that count).
    Controller::DominoController::InterstitialRequest([] { ManagerAds::TryShowInterstitial(); });

    Engine::Node* managers = FindOrCreateRoot(ManagerAds::kParentName);
    if (CoffeeBreak::Instance() == nullptr) {
        Engine::Node* parentBanner = FindOrCreateRoot(CoffeeBreak::kParentBannerName);
        if (parentBanner->GetComponent<Engine::Canvas>() == nullptr) {
            parentBanner->AddComponent<Engine::Canvas>()->SortingOrder(kParentBannerSortingOrder);
        }
        Engine::Node* coffee = Engine::Node::Create(CoffeeBreak::kObjectName, managers);
        coffee->AddComponent<CoffeeBreak>()->menuCoffeeBreak = BuildCoffeeBreakPanel(parentBanner);
    }
    // Through the boot, the consent answer starts the ads, once; only a game scene loaded without the
    // boot starts them here, without consent.
    if (ManagerAds::Instance() == nullptr && Engine::Node::Find(Loader::kObjectName) == nullptr) {
        ManagerAds::Init(false);
    }
}

}  // namespace Scenes
