/*
 * Drives device-facing services through the fixture's simulated frames: menu sounds, the network
 * notice, the safe area and the region lookup. Sounds are checked through a recording backend that
 * lists what was played. The network tests install a scripted reachability object bound to two
 * fixture fields, so a test changes the network by assigning a bool and reads back how often it
 * was asked. The safe area and region tests mainly call pure functions with fixed input. Time
 * passes only when a test steps frames, so the order of stepping and assigning decides what a
 * component sees.
 */
#include <gtest/gtest.h>

#include <memory>

#include "domino/controller/sound/ClipSynthesizer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Node.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "integration/ManagerAudio.h"
#include "integration/ManagerSave.h"
#include "integration/ManagerWifi.h"
#include "integration/SafeArea.h"
#include "scenes/ServiceObjects.h"
#include "support/ServicesFixture.h"

namespace {

using Engine::Node;

// A network that is up or down as the test says, counting how often it is asked.
class ScriptedReachability final : public Engine::INetworkReachability {
public:
    // Keeps references rather than copies, so a test can still change the answer after the object
    // has been handed over to the device.
    explicit ScriptedReachability(bool& reachable, int& asked) : _reachable(reachable), _asked(asked) {}
    bool IsReachable() override {
        ++_asked;
        return _reachable;
    }

private:
    bool& _reachable;
    int& _asked;
};

class DeviceServicesTest : public ServicesFixture {
protected:
    // The scripted network goes in before the component exists, so its first question already
    // reaches the script. The notice starts hidden, which lets a later active state be put down to
    // the component.
    ManagerWifi* Wifi() {
        Engine::Device::InstallReachability(std::make_unique<ScriptedReachability>(reachable, asked));
        Node* notice = Node::Create("NoInternet");
        Node* node = Node::Create("ManagerWifi");
        auto* wifi = node->AddComponent<ManagerWifi>();
        wifi->menuNoInternet = notice;
        notice->SetActive(false);
        return wifi;
    }

    bool reachable = true;
    int asked = 0;
};

TEST_F(DeviceServicesTest, MenuSoundsPlayOnOneVoiceAndOnlyWhileTheSoundSwitchIsOn) {
    Scenes::ServiceObjects::CreateAudio();
    Engine::RecordingAudioBackend* recorder = Engine::AudioSystem::Current().Recorder();
    ASSERT_NE(recorder, nullptr);

    ManagerAudio::PlaySound("button");
    EXPECT_TRUE(recorder->Played().empty()) << "a fresh install has the menu sounds off";

    ManagerSave::SetBool("audio", true, true);
    ManagerAudio::PlaySound("button");
    ManagerAudio::PlaySound("popup");
    ManagerAudio::PlaySound("no-such-sound");
    // Three plays were asked for with the switch on but two are recorded: an unknown name is
    // dropped without taking the voice.
    ASSERT_EQ(recorder->Played().size(), 2u);
    EXPECT_EQ(recorder->Played()[0].clip,
              std::string(VornTemplates::Domino::Controller::ClipSynthesizer::kUIButton));
    EXPECT_FALSE(recorder->Played()[0].oneShot) << "played on the one voice";
    EXPECT_EQ(recorder->Played()[1].clip,
              std::string(VornTemplates::Domino::Controller::ClipSynthesizer::kPopupOpen));
    EXPECT_FALSE(recorder->IsVoicePlaying(recorder->Played()[0].voice)) << "the new sound cut the old";
    EXPECT_TRUE(ManagerAudio::MainSource()->GetNode()->SurvivesSceneLoad());

    // The voice's object is found again after it was destroyed, never used after free.
    Node::Destroy(ManagerAudio::MainSource()->GetNode());
    StepFrame();
    ManagerAudio::PlaySound("button");
    EXPECT_EQ(recorder->Played().size(), 3u);
}

TEST_F(DeviceServicesTest, TheNoticeShowsOnlyAfterMoreThanThreeSecondsWithoutANetwork) {
    ManagerWifi* wifi = Wifi();
    StepSeconds(2.0, 0.1);
    EXPECT_FALSE(wifi->menuNoInternet->ActiveSelf());

    reachable = false;
    // Thirty frames of 0.1 s make the loss exactly 3 s, the longest one that must stay hidden.
    StepSeconds(3.0, 0.1);
    reachable = true;
    StepSeconds(2.0, 0.1);
    EXPECT_FALSE(wifi->menuNoInternet->ActiveSelf()) << "a loss of 3 seconds or less never shows it";

    reachable = false;
    bool shown = false;
    // Sixty frames cover 6 s. The flag latches, so the notice counts as shown whichever frame it
    // first appears on.
    for (int frame = 0; frame < 60; ++frame) {
        StepFrame(0.1);
        shown = shown || wifi->menuNoInternet->ActiveSelf();
    }
    EXPECT_TRUE(shown);
    EXPECT_GT(wifi->internetCounter, 3.0f);
    reachable = true;
    // Slightly longer than the one second between two looks, so a look falls inside the wait
    // wherever the last one happened.
    StepSeconds(1.05, 0.1);
    EXPECT_FALSE(wifi->menuNoInternet->ActiveSelf()) << "hidden at the next look at the network";
    EXPECT_FLOAT_EQ(wifi->internetCounter, 0.0f);
}

TEST_F(DeviceServicesTest, TheNetworkIsAskedAtMostOnceASecondNotEveryFrame) {
    Wifi();
    StepSeconds(10.0, 1.0 / 60.0);
    // Ten seconds are 600 frames, yet about ten questions are expected. One either way allows for
    // the first look and for rounding of the frame times.
    EXPECT_GE(asked, 9);
    EXPECT_LE(asked, 11);
}

TEST_F(DeviceServicesTest, TheSafeAreaFillsTheWindowAndAScreenOfNoSizeIsLeftAlone) {
    Node* panel = Node::Create("Panel");
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    // The starting anchors differ from the full window, so the values checked below must have been
    // written by the safe area component.
    rect->SetAnchors({0.3f, 0.3f}, {0.6f, 0.6f}, {0.5f, 0.5f});
    auto* fit = panel->AddComponent<SafeArea>();
    EXPECT_EQ(fit->rectTransform, rect);
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(fit->safeArea.width, static_cast<float>(Engine::Screen::Width()));

    // A phone's notch: the safe area leaves 100 pixels at the top of a 1000 x 2000 screen.
    const auto notch = SafeArea::AnchorsFor({0.0f, 0.0f, 1000.0f, 1900.0f}, 1000, 2000);
    ASSERT_TRUE(notch.has_value());
    // The top anchor is the safe height over the screen height: 1900 / 2000 = 0.95.
    EXPECT_EQ(notch->second, Engine::Vector2(1.0f, 0.95f));
    EXPECT_FALSE(SafeArea::AnchorsFor({0.0f, 0.0f, 0.0f, 0.0f}, 0, 0).has_value()) << "minimised";
    // One zero dimension is enough for no result, on the screen (which would be a divisor) or, in
    // the next check, on the area itself.
    EXPECT_FALSE(SafeArea::AnchorsFor({0.0f, 0.0f, 540.0f, 960.0f}, 0, 960).has_value());
    EXPECT_FALSE(SafeArea::AnchorsFor({0.0f, 0.0f, 0.0f, 960.0f}, 540, 960).has_value());
}

TEST(DeviceTest, TheRegionComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* region;
    };
    // The region is the two letters after the underscore, put in upper case and ended by a dot, an
    // at sign or the end of the text. Three digits (es_419) or a letter with a digit (en_U1) give
    // an empty region.
    const Case cases[] = {
        {"de_AT.UTF-8", "AT"},
        {"en_US", "US"},
        {"fr_fr.utf8@euro", "FR"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"sr_RS@latin", "RS"},
        {"es_419.UTF-8", ""},
        {"en_U1.UTF-8", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::Device::RegionFromLocale(c.locale), c.region) << c.locale;
    }
    EXPECT_FALSE(Engine::Device::IsMobilePlatform());
    EXPECT_FALSE(Engine::Device::OperatingSystem().empty());
}

}  // namespace
