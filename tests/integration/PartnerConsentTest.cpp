/*
 * Drives the game from boot to the game scene and checks that partner requests follow the player's
 * consent. Launch starts a run and wires it, Answer and ChooseAgain tap the dialog, and
 * ShowAnInterstitial gives the partner an occasion to ping. The server and the data directory
 * outlive a Launch within one test, so request counts add up across runs and the stored answer and
 * advertising id carry over. Each helper that may cause a request settles before it returns, so
 * counts can be read straight after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Node.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Device.h"
#include "engine/platform/WallClock.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/sdk/HouseAdScreen.h"
#include "integration/ConsentChoice.h"
#include "integration/ConsentDialog.h"
#include "integration/Loader.h"
#include "integration/ManagerAds.h"
#include "integration/ManagerRaveloTime.h"
#include "scenes/AdsSection.h"
#include "scenes/BootScene.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "support/LaunchFixture.h"
#include "support/TestHttpsServer.h"

namespace {

using Engine::Node;

// Whole launches of the game, boot and all, with the reward partner configured against a real HTTPS
// server on 127.0.0.1 and the real save store, consent dialog and ads: what reaches the server is
// counted there.
class PartnerConsentTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // Pins the clock to ten in the morning UTC, 10 * 3600 = 36000 seconds after midnight, so
        // that the runs do not depend on the real time of day.
        Engine::WallClock::Set(Engine::WallClock::UtcSecondsOf(2026, 5, 4) + 10 * 3600);
        Engine::Device::SetRegion("DE");
        server.AnswerJsonId("P-9");
        settings.gameName = "domino";
        settings.partnerHost = "127.0.0.1:" + std::to_string(server.Port());
        settings.partnerKeyFile = server.Certificates().partnerPublicKeyFile.string();
        settings.partnerCaFile = server.Certificates().caFile.string();
        settings.partnerConnectTimeout = 2.0f;
        settings.partnerTotalTimeout = 2.0f;
        settings.maxBANNER_ID = "house-banner";
        settings.maxINTER_ID = "house-inter";
        settings.maxRW_ID = "house-rewarded";
        settings.houseAdLatency = 0.1f;
    }

    // The settings and wiring come before the boot scene is loaded, since Relaunch has begun a new
    // run without them. A failed ASSERT_ returns from this helper only, not from the test that
    // called it.
    void Launch() {
        Relaunch();
        Engine::DataDirectory::Set(dataDir);
        Loader::Services() = BootServices::Real();
        // As the app wires them: a shown ad pings the partner, the partner switches the ad units.
        Scenes::ConnectAdsAndPartner();
        Scenes::GameResources::Register(960);
        Scenes::GameScene::Register(content);
        Scenes::BootScene::Register(settings);
        runtime->Scenes().Load(Scenes::BootScene::kName);
        for (int i = 0; i < 400 && runtime->Scenes().ActiveScene() != Scenes::GameScene::kName; ++i) {
            StepFrame(kFrame);
        }
        ASSERT_EQ(runtime->Scenes().ActiveScene(), Scenes::GameScene::kName);
        Settle();
    }

    // Frames with real time passing, so that a request the game made has reached the server (and its
    // answer the game) by the end: long enough for a ping on 127.0.0.1 many times over.
    void Settle(double realSeconds = 1.0) {
        // The deadline uses the steady clock, which the pinned wall clock does not move.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            StepFrame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    bool DialogShown() const {
        const ConsentDialog* dialog = ConsentDialog::Instance();
        return dialog != nullptr && dialog->IsShown();
    }
    void Answer(const char* button) {
        ASSERT_TRUE(DialogShown());
        Tap(ConsentDialog::Instance()->panel->FindChild(std::string("Window/") + button));
        Settle();
    }
    void ChooseAgain(const char* button) {
        Tap(Node::Find("OptionsButton"));
        Node* choice = Node::Find("PrivacyChoice");
        ASSERT_NE(choice, nullptr);
        // The consent button may already be unfolded from an earlier visit; the privacy section is
        // tapped only when the button is hidden.
        if (!choice->FindChild("ChangeConsent")->ActiveInHierarchy()) {
            Tap(Node::Find("PrivacySettings"));
        }
        Tap(choice->FindChild("ChangeConsent"));
        Answer(button);
    }
    // A full-screen ad shown as the game shows one between games; its display pings the partner.
    void ShowAnInterstitial() {
        const auto& network = Engine::HouseAdNetwork::Current();
        for (int i = 0; i < 100 && !network.IsInterstitialReady(ManagerAds::InterstitialUnit()); ++i) {
            StepFrame(kFrame);
        }
        ASSERT_TRUE(network.IsInterstitialReady(ManagerAds::InterstitialUnit()));
        // Taken before the show so that the check is on the difference: the second ad of a run
        // must raise the count from 1 to 2.
        const int shown = Count("WATERFALL: DISPLAY UNRESTRICTED INTER AD");
        ManagerAds::ShowInterstitial();
        EXPECT_EQ(Count("WATERFALL: DISPLAY UNRESTRICTED INTER AD"), shown + 1);
        Settle();
        // Closed as a player closes it, once its Close button has come.
        Node* close = nullptr;
        // The close button is looked up again after each frame because it may not exist yet; 400
        // frames bound the wait.
        for (int i = 0; i < 400 && (close == nullptr || !close->ActiveInHierarchy()); ++i) {
            StepFrame(kFrame);
            close = Node::Find(Engine::HouseAdScreen::kCloseName);
        }
        Tap(close);
        EXPECT_FALSE(network.IsShowingFullScreenAd());
        Settle();
    }

    bool IdFileExists() const { return std::filesystem::exists(dataDir / "advertising_id"); }
    // Gives the first line without its newline, or an empty string when the file is missing.
    std::string IdFile() const {
        std::ifstream in(dataDir / "advertising_id");
        std::string id;
        std::getline(in, id);
        return id;
    }

    TestHttpsServer server;
};

TEST_F(PartnerConsentTest, NothingReachesThePartnerBeforeTheAnswerNorAfterARefusal) {
    Launch();
    ASSERT_TRUE(DialogShown()) << "a first launch asks";
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing before the answer";
    EXPECT_FALSE(IdFileExists()) << "no advertising id made before the answer";

    Answer("Refuse");
    EXPECT_EQ(server.RequestCount(), 0u);
    ShowAnInterstitial();
    EXPECT_EQ(server.RequestCount(), 0u) << "after an interstitial";
    EXPECT_FALSE(IdFileExists());

    // The second run finds the refusal in the kept data directory, so it must neither ask nor
    // send.
    Launch();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(server.RequestCount(), 0u) << "at the next boot";
    ShowAnInterstitial();
    ChooseAgain("Refuse");
    EXPECT_EQ(server.RequestCount(), 0u) << "after an interstitial and Choose again, Refuse";
    EXPECT_FALSE(IdFileExists());

    // Accept, given later, starts the partner at once.
    ChooseAgain("Accept");
    // Exactly one: the steps before it in both runs sent nothing, and the server still counts from
    // the start of the test.
    ASSERT_EQ(server.RequestCount(), 1u);
    ASSERT_TRUE(IdFileExists());
    EXPECT_EQ(server.Requests()[0].decryptedAuthorization, IdFile());
    EXPECT_TRUE(ManagerRaveloTime::IsRaveloTime()) << "the partner's answer was taken";
}

TEST_F(PartnerConsentTest, AcceptStartsThePartnerAndChoosingAgainToRefuseStopsItAndDeletesTheId) {
    Launch();
    EXPECT_EQ(server.RequestCount(), 0u);
    Answer("Accept");
    ASSERT_EQ(server.RequestCount(), 1u) << "the answer sends the first ping";
    ASSERT_TRUE(IdFileExists());
    ShowAnInterstitial();
    EXPECT_EQ(server.RequestCount(), 2u) << "an interstitial pings while consent allows it";

    // Two requests came from the first run, one for the answer and one for the interstitial, so
    // the boot ping is the third.
    Launch();
    EXPECT_EQ(server.RequestCount(), 3u) << "the stored Accept pings at boot";

    ChooseAgain("Refuse");
    EXPECT_FALSE(IdFileExists()) << "the stored advertising id is deleted";
    ShowAnInterstitial();
    EXPECT_EQ(server.RequestCount(), 3u) << "and nothing is sent from then on";
    Launch();
    EXPECT_EQ(server.RequestCount(), 3u) << "not at the next boot either";
    EXPECT_FALSE(IdFileExists());
}

TEST_F(PartnerConsentTest, ARefusalDropsThePingOnItsWay) {
    // Silenced before the launch so that the ping sent on Accept gets no answer. Answer settles
    // for one second, less than the two-second timeouts, which leaves the ping still in flight
    // when it is checked.
    server.Silence();
    Launch();
    Answer("Accept");
    ASSERT_TRUE(ManagerRaveloTime::IsPingInFlight());
    ChooseAgain("Refuse");
    EXPECT_FALSE(ManagerRaveloTime::IsPingInFlight());
    // An empty optional would not equal this, so the check tells a stored refusal from no stored
    // answer.
    EXPECT_EQ(ConsentChoice::Load(), std::optional<bool>(false));
    EXPECT_FALSE(IdFileExists());
}

}  // namespace
