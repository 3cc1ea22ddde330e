/*
 * Builds the canvas, rectangles, buttons and popup template that the menu tests share, and turns a
 * node's place in the world into pointer input. The popup template is assembled in code from the
 * same helpers, with the window's fields wired by hand. Clicks travel through the main view and
 * the event system, so a widget that is hidden, covered or misplaced does not get them.
 */
#include "MenuViewFixture.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using Engine::Node;
using Engine::Vector2;
using VornTemplates::Domino::View::AnimatedButtonView;
using VornTemplates::Domino::View::PopupView;

void MenuViewFixture::SetUp() {
    GameFixture::SetUp();
    canvas = Node::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
}

Node* MenuViewFixture::MakeRect(const std::string& name, Vector2 size, Node* parent,
                                Vector2 anchoredPosition) {
    Node* node = Node::Create(name, parent);
    auto* rect = node->AddComponent<Engine::RectTransform>();
    rect->SetSize(size);
    rect->AnchoredPosition(anchoredPosition);
    return node;
}

AnimatedButtonView* MenuViewFixture::MakeButton(const std::string& name, Node* parent,
                                                Vector2 anchoredPosition) {
    // Button and label are both 200 by 100, with the label as a child, so the text moves and hides
    // with its button.
    Node* node = MakeRect(name, {200.0f, 100.0f}, parent, anchoredPosition);
    node->AddComponent<Engine::Image>();
    auto* button = node->AddComponent<AnimatedButtonView>();
    Node* label = MakeRect(name + "Label", {200.0f, 100.0f}, node);
    button->_text = label->AddComponent<Engine::Text>();
    return button;
}

std::string MenuViewFixture::Label(const AnimatedButtonView* button) {
    return button->_text->GetText();
}

Vector2 MenuViewFixture::ScreenPoint(Engine::Vector3 world) {
    // The depth is dropped, since a pointer position has two coordinates.
    const Engine::Vector3 screen =
        Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView().WorldToScreen(world);
    return {screen.x, screen.y};
}

void MenuViewFixture::Click(const Node* node) {
    const Vector2 at = ScreenPoint(node->Position());
    Engine::EventSystem::Current().PointerDown(at);
    Engine::EventSystem::Current().PointerUp(at);
    // Press and release are queued at the same point and handed out together here, so the click
    // has been delivered when this returns. Delayed answers still need time to be stepped.
    Engine::EventSystem::Current().Dispatch();
}

Engine::Template MenuViewFixture::PopupTemplate(int slots) {
    // The slot count is captured by value, because the builder runs after this function has
    // returned.
    return {"Popup", [slots](Node* parent) {
                Node* root = Node::Create("Popup", parent);
                // Draws the popup above the canvas of the game.
                root->AddComponent<Engine::Canvas>()->SortingOrder(10);
                auto* popup = root->AddComponent<PopupView>();

                Node* window = MakeRect("Window", {900.0f, 1200.0f}, root);
                window->AddComponent<Engine::Image>();
                // The window starts at scale zero and grows when it is opened.
                window->LocalScale(Engine::Vector3::Zero());
                popup->_popupRoot = window;
                popup->_textTitle =
                    MakeRect("Title", {800.0f, 100.0f}, window, {0.0f, 500.0f})->AddComponent<Engine::Text>();
                Node* description = MakeRect("Description", {800.0f, 200.0f}, window, {0.0f, 350.0f});
                popup->_textDescription = description->AddComponent<Engine::Text>();
                description->SetActive(false);
                popup->_bodyRoot = MakeRect("Body", {800.0f, 300.0f}, window, {0.0f, 100.0f});
                popup->_bodyRoot->AddComponent<Engine::VerticalLayoutGroup>();

                Node* column = MakeRect("Buttons", {800.0f, 600.0f}, window, {0.0f, -300.0f});
                for (int i = 0; i < slots; ++i) {
                    const std::string name = "Slot" + std::to_string(i);
                    // With three slots the heights are 200, 50 and -100: steps of 150 for buttons
                    // 100 tall leave gaps of 50. The extra button at -300 lies clear below them.
                    AnimatedButtonView* slot = MakeButton(name, column, {0.0f, 200.0f - 150.0f * i});
                    slot->GetNode()->SetActive(false);
                    popup->_buttons.push_back(slot);
                }
                popup->_extraButton = {"ExtraSlot", [](Node* under) {
                                           return MakeButton("ExtraSlot", under, {0.0f, -300.0f})->GetNode();
                                       }};
                // Switched off last, once the whole tree is wired, so the popup is handed over
                // hidden.
                root->SetActive(false);
                return root;
            }};
}
