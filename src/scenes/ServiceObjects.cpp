/*
 * Builds the long-lived roots for settings, sound and the rating question. Each method first asks
 * the service class for a live instance and hands back its node, so repeated calls leave one
 * object of each kind. A new root is marked to outlive scene changes before its service component
 * goes on. The review root also gets an interface made with UiFactory, whose two buttons report
 * back to the component.
 */
#include "scenes/ServiceObjects.h"

#include "domino/controller/sound/ClipSynthesizer.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/InterfaceSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/core/PauseWhileShown.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "integration/ManagerAudio.h"
#include "integration/ManagerReview.h"
#include "integration/Settings.h"
#include "scenes/UiFactory.h"

namespace Scenes {

Engine::Node* ServiceObjects::CreateSettings(const AppSettings& values) {
    if (Settings* existing = Settings::Instance()) {
        existing->values = values;
        return existing->GetNode();
    }
    Engine::Node* node = Engine::Node::Create(Settings::kObjectName);
    node->DontDestroyOnLoad();
    node->AddComponent<Settings>(values);
    return node;
}

Engine::Node* ServiceObjects::CreateAudio() {
    // Every button press and popup of the interface is a menu sound: the options' switch decides.
    using VornTemplates::Domino::View::InterfaceSounds;
    // Set before the check for an existing object, so a repeated call installs the handler again.
    // It captures nothing and goes through the static PlaySound, so it holds no pointer to the
    // audio node.
    InterfaceSounds::Use([](InterfaceSounds::Kind kind) {
        ManagerAudio::PlaySound(kind == InterfaceSounds::Kind::Button ? "button" : "popup");
    });
    if (ManagerAudio* existing = ManagerAudio::Current()) {
        return existing->GetNode();
    }
    Engine::Node* node = Engine::Node::Create(ManagerAudio::kObjectName);
    node->DontDestroyOnLoad();
    auto* audio = node->AddComponent<ManagerAudio>();
    const Engine::AudioClipLibrary& clips = Engine::AudioSystem::Current().Clips();
    // The keys must match the strings the handler above passes to PlaySound.
    audio->soundData = {
        {"button", clips.Find(VornTemplates::Domino::Controller::ClipSynthesizer::kUIButton)},
        {"popup", clips.Find(VornTemplates::Domino::Controller::ClipSynthesizer::kPopupOpen)}};
    return node;
}

Engine::Node* ServiceObjects::CreateReview() {
    if (ManagerReview* existing = ManagerReview::Instance()) {
        return existing->GetNode();
    }
    Engine::Node* node = Engine::Node::Create(ManagerReview::kObjectName);
    node->DontDestroyOnLoad();
    // Over the game's canvas and its popups.
    node->AddComponent<Engine::Canvas>()->SortingOrder(50);
    auto* review = node->AddComponent<ManagerReview>();

    // The shade fills the canvas and is the parent of the window, so switching this one node shows
    // or hides the whole question.
    Engine::Image* shade =
        UiFactory::Panel(node, "ReviewQuestion", Placement::Fill(), Palette::kShade, "white");
    Engine::Node* question = shade->GetNode();
    Engine::Node* window =
        UiFactory::Panel(question, "Window", Placement::At(0.5f, 0.5f, {0.0f, 0.0f}, {900.0f, 700.0f}),
                         Palette::kWindow)
            ->GetNode();
    UiFactory::Label(window, "Title", Placement::At(0.5f, 1.0f, {0.0f, -110.0f}, {800.0f, 120.0f}),
                     "Enjoying Domino?", 70.0f, Palette::kGold, Engine::FontStyle::Bold);
    UiFactory::Label(window, "Question", Placement::At(0.5f, 0.5f, {0.0f, 40.0f}, {800.0f, 200.0f}),
                     "Would you like to rate the game?", 56.0f);
    // The buttons are 340 wide and centred 200 either side of the middle: they cover -370 to -30
    // and 30 to 370, leaving a gap of 60.
    auto* yes =
        UiFactory::Button(window, "Yes", Placement::At(0.5f, 0.0f, {-200.0f, 130.0f}, {340.0f, 130.0f}),
                          "Rate it", Palette::kOrange);
    // The listeners keep a plain pointer to the component; the buttons are descendants of the node
    // that owns it.
    yes->OnClick().AddListener([review] { review->OnClickYes(); });
    auto* notNow =
        UiFactory::Button(window, "No", Placement::At(0.5f, 0.0f, {200.0f, 130.0f}, {340.0f, 130.0f}),
                          "Not now", Palette::kIvory);
    notNow->OnClick().AddListener([review] { review->OnClickNo(); });
    notNow->GetNode()->AddComponent<Engine::CancelControl>();
    // Should the question ever come over a match, the match stands still under it; its buttons answer
    // at once, as a press that waited on the game's time would wait for ever.
    question->AddComponent<Engine::PauseWhileShown>();
    yes->_delayAction = 0.0f;
    notNow->_delayAction = 0.0f;
    // The component is given the node before it is hidden, and the root itself stays active.
    review->menuReview = question;
    question->SetActive(false);
    return node;
}

}  // namespace Scenes
