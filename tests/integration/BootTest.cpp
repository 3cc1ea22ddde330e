/*
 * Launches the application through its boot scene, often several times in one test, and checks the
 * consent dialog, the start of the ads, the review prompt, the menu sounds and the wait for the
 * partner. Launch() relaunches, installs the counting services and steps frames until the game
 * scene is active; a test then taps through the screens and reads adsStarts, the log and the
 * stored save. Saved data outlives a relaunch, so a second Launch() sees the answers given in the
 * first. Tests of single pieces call Relaunch() and drive the components themselves. Whatever
 * Launch() reads, such as the settings, the clock or pingInFlight, must be set before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domino/controller/ContentLoader.h"
#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/sound/ClipSynthesizer.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/platform/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "integration/ConsentChoice.h"
#include "integration/ConsentDialog.h"
#include "integration/Loader.h"
#include "integration/ManagerConsent.h"
#include "integration/ManagerReview.h"
#include "integration/ManagerSave.h"
#include "integration/UI_Cookie.h"
#include "integration/UI_GDPR.h"
#include "integration/UI_Menu.h"
#include "scenes/BootScene.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "support/KeyPresses.h"
#include "support/LaunchFixture.h"

namespace {

using Engine::Node;
using Engine::WallClock;

// Seconds in a day. Advancing by this much keeps the time of day and changes the date.
constexpr std::int64_t kDay = 86400;

// Whole launches through the boot scene, with the real save store, consent layer, review prompt and
// game scene; the partner and the ads are stand-ins that the test steers and counts.
class BootTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // A fixed start at 10:00 UTC keeps the tests independent of the real date and well away
        // from midnight, so a launch and a match that follow each other fall on the same day.
        WallClock::Set(WallClock::UtcSecondsOf(2026, 5, 4) + 10 * 3600);
        Engine::Device::SetRegion("DE");
    }

    // The services as this launch sees them; the ads only count how they are started.
    void StandIns() {
        // Services() returns a reference, so this changes the table that the boot code reads. It
        // is filled from Real() first, which drops any override left by an earlier launch, and
        // then three entries are replaced. A test with overrides of its own must install them
        // after this call.
        BootServices& services = Loader::Services();
        services = BootServices::Real();
        services.startAds = [this](bool consent) { adsStarts.push_back(consent); };
        // The partner answers are read from the fixture at each call and not copied here, so a
        // change of the flags takes effect at the next check.
        services.partnerPingInFlight = [this] { return pingInFlight; };
        services.partnerIdReceived = [this] { return idReceived; };
    }

    // Starts the application and runs its frames until the game scene is in and `seconds` more passed.
    void Launch(double seconds = 2.0) {
        // Relaunch comes first because the registrations and the callback below belong to the
        // runtime of this launch. Clearing adsStarts makes its entries count for this launch
        // alone, while the settings and the partner flags keep what the test gave them.
        Relaunch();
        adsStarts.clear();
        StandIns();
        firstPicture.clear();
        runtime->Extension<Engine::RenderSystem>().OnPresented([this](std::uint64_t presented) {
            // Only the first presented picture is recorded; later ones would overwrite what the
            // player saw first. An active menu takes precedence, so "BootCanvas" means that the
            // menu was not up yet.
            if (presented == 1) {
                const Node* menu = Node::Find("MainMenu");
                firstPicture = menu != nullptr && menu->ActiveInHierarchy() ? "MainMenu"
                               : Node::Find("BootCanvas") != nullptr        ? "BootCanvas"
                                                                            : "other";
            }
        });
        Scenes::GameResources::Register(960);
        Scenes::GameScene::Register(content);
        Scenes::BootScene::Register(settings);
        runtime->Scenes().Load(Scenes::BootScene::kName);
        bootFrames = 0;
        // The limit of 400 frames ends the loop if the game scene never comes, so that a broken
        // boot fails a check and does not hang the run.
        while (runtime->Scenes().ActiveScene() != Scenes::GameScene::kName && bootFrames < 400) {
            StepFrame(kFrame);
            ++bootFrames;
        }
        StepSeconds(seconds, kFrame);
    }

    bool DialogShown() const {
        const ConsentDialog* dialog = ConsentDialog::Instance();
        return dialog != nullptr && dialog->IsShown();
    }

    Node* DialogButton(const char* name) const {
        // Needs a live dialog, since Instance() is used without a null check; tests reach it after
        // a launch that brought the dialog up.
        return ConsentDialog::Instance()->panel->FindChild(std::string("Window/") + name);
    }

    // Starts a match from the menu and ends it with `winner` winning, as the rules end one.
    // A match from the menu, or the next one from the last match's end window, won by `winner`.
    void WinAMatch(VornTemplates::Domino::Model::Owner winner) {
        if (Node* play = Node::Find("Play")) {
            Tap(play);
        }
        if (const Node* again = PlayAgainButton()) {
            Tap(again);
            StepSeconds(1.0, kFrame);
        }
        // WinMatch is called on the concrete controller, hence the cast, which gives null if no
        // match controller is registered. A failed ASSERT leaves this helper alone, and the
        // calling test carries on.
        auto* match = dynamic_cast<VornTemplates::Domino::Controller::DominoController*>(
            VornTemplates::Domino::Controller::DependencyCache::DominoController());
        ASSERT_NE(match, nullptr);
        match->WinMatch(winner);
        // The end window opens once the last points show.
        StepSeconds(2.0, kFrame);
    }

    // The end window's "Play again", while one is open.
    static const Node* PlayAgainButton() {
        // Searches the open popups among the root nodes and picks the button by the text it shows,
        // skipping slots that are inactive. Null is a normal result and means that no end window
        // is open.
        for (const auto& root : Engine::Runtime::Current().Roots()) {
            auto* popup = root->GetComponent<VornTemplates::Domino::View::PopupView>();
            if (popup == nullptr || !root->ActiveInHierarchy() || !popup->IsOpened()) {
                continue;
            }
            for (VornTemplates::Domino::View::AnimatedButtonView* slot : popup->_buttons) {
                if (slot->GetNode()->ActiveInHierarchy() && slot->_text->GetText() == "Play again") {
                    return slot->GetNode();
                }
            }
        }
        return nullptr;
    }

    // The consent value of each start of the ads, in order. Its size therefore tells how often
    // they were started, and its content tells with which answer.
    std::vector<bool> adsStarts;
    bool pingInFlight = false;
    bool idReceived = false;
    int bootFrames = 0;
    // What the first picture of the launch showed.
    std::string firstPicture;
};

TEST_F(BootTest, AFirstLaunchAsksOverTheMenuAndTheAnswerGivenInTheGameSceneStartsTheAds) {
    Launch();
    // The game scene is already active after the first stepped frame, so no step of the boot may
    // put off its work to a later frame when no ping is out.
    EXPECT_EQ(bootFrames, 1) << "the steps follow one another in one frame without a partner ping";
    EXPECT_EQ(firstPicture, "MainMenu") << "the first picture is the menu, not the boot's";
    EXPECT_TRUE(LogContains("Show first Layer"));
    EXPECT_NE(StoredSaveString().find("cookie::t"), std::string::npos) << "the first launch is recorded";
    EXPECT_NE(Node::Find("MainMenu"), nullptr) << "the game scene is in";
    EXPECT_EQ(Node::Find("BootCanvas"), nullptr) << "the boot scene is gone";
    ASSERT_TRUE(DialogShown()) << "the dialog outlived the boot scene";
    EXPECT_TRUE(adsStarts.empty()) << "no ads before an answer";

    Tap(DialogButton("Accept"));
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(adsStarts, std::vector<bool>{true});
    EXPECT_TRUE(LogContains("Max User Consent: True"));
    EXPECT_EQ(ConsentChoice::Load(), std::optional<bool>(true));
    EXPECT_FALSE(ReviewShown());
}

TEST_F(BootTest, TheDialogIsAnsweredWithTabAndEnter) {
    Launch();
    ASSERT_TRUE(DialogShown());
    // Key presses go to the runtime given here, so the object is made after Launch().
    KeyPresses keys(*runtime);
    auto* navigator = Node::Find("KeyboardFocus")->GetComponent<Engine::KeyboardNavigator>();
    // The menu under the dialog's shade is out of reach: Tab goes round the dialog's own buttons.
    const std::vector<Engine::Selectable*> reachable = navigator->Reachable();
    ASSERT_FALSE(reachable.empty());
    for (const Engine::Selectable* control : reachable) {
        EXPECT_TRUE(control->GetNode()->IsChildOf(ConsentDialog::Instance()->panel))
            << control->GetNode()->Name();
    }
    Node* accept = DialogButton("Accept");
    // Nothing may have the focus at first, so the null test stands before the look at the node.
    // Six presses are the limit, which keeps a broken focus order from looping forever, and the
    // asserts after the loop make sure that Enter does not land on another button.
    for (int i = 0; i < 6 && (navigator->Focused() == nullptr || navigator->Focused()->GetNode() != accept);
         ++i) {
        keys.Tap(Engine::KeyCode::Tab);
        StepFrame(kFrame);
    }
    ASSERT_NE(navigator->Focused(), nullptr);
    ASSERT_EQ(navigator->Focused()->GetNode(), accept);
    keys.Tap(Engine::KeyCode::Return);
    StepSeconds(1.0, kFrame);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(adsStarts, std::vector<bool>{true});
}

TEST_F(BootTest, TheStoredAnswerIsAppliedAtTheNextLaunchAndTheReviewComesAfterAWinOnALaterDay) {
    // Has to be set before Launch(), which passes the settings to the boot scene.
    settings.urlReview = "https://example.org/rate-domino";
    Launch();
    Tap(DialogButton("Refuse"));
    EXPECT_EQ(adsStarts, std::vector<bool>{false});

    // The second launch starts with an empty adsStarts, so the single false below comes from the
    // stored refusal and not from the tap above.
    Launch();
    EXPECT_FALSE(DialogShown()) << "not asked again";
    EXPECT_TRUE(LogContains("Apply Consent"));
    EXPECT_EQ(adsStarts, std::vector<bool>{false}) << "started once, with the stored answer";
    WinAMatch(VornTemplates::Domino::Model::Owner::Player1);
    EXPECT_FALSE(ReviewShown()) << "same day";

    // The day has to pass before the relaunch for this part of the test. The launch alone must not
    // ask, and neither must a win by Player2, which is a lost match for the person playing. Only
    // the next win by Player1 brings the question up.
    WallClock::Advance(kDay);
    Launch(3.0);
    EXPECT_FALSE(ReviewShown()) << "not at start";
    WinAMatch(VornTemplates::Domino::Model::Owner::Player2);
    EXPECT_FALSE(ReviewShown()) << "not after a lost match";
    WinAMatch(VornTemplates::Domino::Model::Owner::Player1);
    EXPECT_TRUE(ReviewShown()) << "right after a won one";
}

TEST_F(BootTest, WithoutAReviewPageTheQuestionIsNeverSpent) {
    Launch();
    Tap(DialogButton("Accept"));
    WallClock::Advance(kDay);
    Launch();
    WinAMatch(VornTemplates::Domino::Model::Owner::Player1);
    EXPECT_FALSE(ReviewShown());
    // A missing "review::t" in the save shows that the question was not marked as asked. Without
    // this, the win after the next launch could not bring it up, although a page is set by then.
    EXPECT_EQ(StoredSaveString().find("review::t"), std::string::npos);

    settings.urlReview = "https://example.org/rate-domino";
    Launch();
    WinAMatch(VornTemplates::Domino::Model::Owner::Player1);
    EXPECT_TRUE(ReviewShown()) << "asked once a review page is configured";
}

TEST_F(BootTest, TheOptionsMenuReopensTheDialogAndTheNewAnswerRestartsTheAds) {
    Launch();
    Tap(DialogButton("Accept"));
    Tap(Node::Find("OptionsButton"));
    Node* choice = Node::Find("PrivacyChoice");
    ASSERT_NE(choice, nullptr);
    // The button that reopens the dialog starts hidden and appears with the tap on
    // PrivacySettings.
    EXPECT_EQ(choice->FindChild("ChangeConsent")->ActiveSelf(), false);
    Tap(Node::Find("PrivacySettings"));
    ASSERT_TRUE(choice->FindChild("ChangeConsent")->ActiveInHierarchy());
    Tap(choice->FindChild("ChangeConsent"));
    ASSERT_TRUE(DialogShown());
    Tap(DialogButton("Refuse"));
    // Both answers fall within one launch, so the list holds the first start and the restart in
    // order.
    EXPECT_EQ(adsStarts, (std::vector<bool>{true, false}));
    EXPECT_EQ(ConsentChoice::Load(), std::optional<bool>(false));
}

TEST_F(BootTest, MenuSoundsCoverEveryButtonAndPopupAndOnlyWhileTheSwitchIsOn) {
    Launch();
    Tap(DialogButton("Accept"));
    Engine::RecordingAudioBackend* recorder = Engine::AudioSystem::Current().Recorder();
    ASSERT_NE(recorder, nullptr);
    namespace Clips = VornTemplates::Domino::Controller;
    const std::string button(Clips::ClipSynthesizer::kUIButton);
    const std::string popup(Clips::ClipSynthesizer::kPopupOpen);
    // What the menu voice played (the music loop under the game is left out).
    const auto menuSounds = [recorder, &button, &popup] {
        std::vector<std::string> clips;
        for (const auto& played : recorder->Played()) {
            if (played.clip == button || played.clip == popup) {
                clips.push_back(played.clip);
            }
        }
        return clips;
    };
    Tap(Node::Find("OptionsButton"));
    EXPECT_TRUE(menuSounds().empty()) << "the switch starts off";
    Node* sound = Node::Find("Sound");
    ASSERT_NE(sound, nullptr);
    // This tap turns the sound on but adds no clip of its own: the final list begins with the
    // options' Close.
    Tap(sound->FindChild("Switch"));
    ASSERT_TRUE(ManagerSave::GetBool("audio", false));

    Tap(sound->Parent()->FindChild("Close"));
    Tap(Node::Find("StatisticsButton"));
    EXPECT_EQ(menuSounds(), (std::vector<std::string>{button, button, popup}))
        << "the options' Close, then the Statistics button and its popup coming up";
}

TEST_F(BootTest, WhereNoDialogIsRequiredTheAdsStillStartOnceWithoutConsent) {
    // The device region is DE and the list names only FR, so no dialog is required and the ads
    // start without waiting for an answer.
    settings.consentRegions = {"FR"};
    Launch();
    EXPECT_TRUE(LogContains("Geo Loc False"));
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(adsStarts, std::vector<bool>{false});
}

TEST_F(BootTest, AConsentLayerThatFailsStillStartsTheAdsOnceWithoutConsent) {
    Relaunch();
    StandIns();
    // Two ways to fail are tried. This one reports an error through the callback and returns true;
    // the later one returns false and calls nothing back. Both must end in exactly one start
    // without consent, neither zero nor two. The override follows StandIns(), which would
    // otherwise replace it.
    Loader::Services().initConsent = [](const BootServices::ConsentReady&,
                                        const BootServices::ConsentError& onError) {
        onError("no network");
        return true;
    };
    Loader loader;
    loader.InitConsent();
    EXPECT_EQ(adsStarts, std::vector<bool>{false});
    EXPECT_TRUE(LogContains("[USERCENTRICS] Error on Init no network"));

    adsStarts.clear();
    Loader::Services().initConsent = [](const BootServices::ConsentReady&,
                                        const BootServices::ConsentError&) { return false; };
    loader.InitConsent();
    EXPECT_EQ(adsStarts, std::vector<bool>{false});
    EXPECT_TRUE(LogContains("ERROR ON UC INIT, MANUAL INIT INSTEAD"));
}

TEST_F(BootTest, EachListOfConsentsStartsTheAdsExactlyOnce) {
    Relaunch();
    StandIns();
    // The first three lists must all give false: one without the ads template, one that names it
    // as true and then as false, and an empty one. Each still causes one start, so the ads never
    // wait for a list that says nothing about them.
    Loader::applyConsent({{"42vRvlulK96R-F", true}});
    Loader::applyConsent({{ManagerConsent::kAdsTemplate, true}, {ManagerConsent::kAdsTemplate, false}});
    Loader::applyConsent({});
    EXPECT_EQ(adsStarts, (std::vector<bool>{false, false, false}));
    Loader::applyConsent({{ManagerConsent::kAdsTemplate, true}});
    EXPECT_EQ(adsStarts.back(), true);
}

TEST_F(BootTest, TheBootWaitsForThePartnersIdOnlyWhileItsPingIsOut) {
    // The ping stays out and idReceived stays false for the whole launch, so the boot has to give
    // up by itself. Five logged waits over 2.5 s make half a second each.
    pingInFlight = true;
    Launch();
    EXPECT_EQ(Count("ID not recieved yet, waiting"), 5) << "an answer that never comes";
    EXPECT_GE(bootFrames, 1 + 50) << "2.5 s of waits";
    EXPECT_EQ(firstPicture, "BootCanvas") << "the loading panel shows while the boot really waits";
    EXPECT_EQ(adsStarts.size(), 0u);
}

TEST_F(BootTest, AnIdArrivingDuringTheFirstWaitEndsTheWaitAtTheNextCheck) {
    pingInFlight = true;
    Relaunch();
    StandIns();
    int checks = 0;
    // The first check answers no and the second yes, so exactly one wait is logged. The launch is
    // written out here because Launch() calls StandIns(), which would replace this counter.
    Loader::Services().partnerIdReceived = [&checks] { return ++checks > 1; };
    Scenes::GameResources::Register(960);
    Scenes::GameScene::Register(content);
    Scenes::BootScene::Register(settings);
    runtime->Scenes().Load(Scenes::BootScene::kName);
    StepSeconds(1.5, kFrame);
    EXPECT_EQ(Count("ID not recieved yet, waiting"), 1);
    EXPECT_EQ(runtime->Scenes().ActiveScene(), Scenes::GameScene::kName);
}

TEST_F(BootTest, TheBootsOwnPrivacyPanelClosesByItselfOnlyInTheUnitedStates) {
    Relaunch();
    Node* us = Node::Create("CookiePanel");
    auto* usCookie = us->AddComponent<UI_Cookie>();
    // The region is set before Init, so that Init already meets the United States.
    Engine::Device::SetRegion("US");
    usCookie->Init();
    EXPECT_TRUE(us->ActiveSelf());
    StepFrame(kFrame);
    EXPECT_FALSE(us->ActiveSelf()) << "closed one frame later";
    EXPECT_NE(StoredSaveString().find("cookie::t"), std::string::npos);

    // Elsewhere (and a fresh install again) it waits for accept and continue.
    ManagerSave::SetBool("cookie", false, true);
    Relaunch();
    Node* node = Node::Create("CookiePanel");
    Node* next = Node::Create("Continue", node);
    auto* cookie = node->AddComponent<UI_Cookie>();
    cookie->buttonContinue = next;
    Engine::Device::SetRegion("DE");
    cookie->Init();
    // In the United States one frame was enough to close the panel, so three frames without a
    // change show that this one really waits.
    StepFrames(3, kFrame);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_FALSE(next->ActiveSelf());
    // Accept only reveals Continue; the panel stays until Continue is pressed.
    cookie->OnClickAccept();
    EXPECT_TRUE(next->ActiveSelf());
    cookie->OnClickContinue();
    StepFrame(kFrame);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_TRUE(ManagerSave::GetBool("cookie", false));
}

TEST_F(BootTest, ThePrivacyControlsShowAndHideTogether) {
    Relaunch();
    Node* node = Node::Create("GDPR");
    Node* arrow = Node::Create("Arrow", node);
    Node* button = Node::Create("Button", node);
    // The two children start in opposite states, arrow shown and button hidden. Each click swaps
    // them, so the second one brings back the start.
    button->SetActive(false);
    auto* gdpr = node->AddComponent<UI_GDPR>();
    gdpr->OnClickSettings();
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
    gdpr->OnClickSettings();
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());

    Node* lonely = Node::Create("NoChildren");
    lonely->AddComponent<UI_GDPR>()->OnClickSettings();  // nothing to find, nothing breaks
}

TEST_F(BootTest, TheDebugLineAndTheStopwatchNeverFailOutward) {
    Launch(0.1);
    Loader::DebugText("after the boot scene is gone");
    Loader::TimerInit();
    // 25 frames of 0.05 s between start and stop. Only the beginning of the log line is checked
    // below, because the measured time after it can vary.
    StepSeconds(1.25, 0.05);
    Loader::TimerStop();
    bool found = false;
    for (const std::string& line : LogLines()) {
        found = found || line.rfind("Time Elapsed ", 0) == 0;
    }
    EXPECT_TRUE(found);
}

}  // namespace
