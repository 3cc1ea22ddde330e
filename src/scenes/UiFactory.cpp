/*
 * Builds interface nodes in layers: a Placement describes the rectangle, Rect writes it to the
 * node, Empty creates a node with it, and Panel and Label add something to draw. Switch, Outline
 * and Button are put together from those and then change the defaults they don't want, such as the
 * sliced image type. New nodes hang under the parent passed in, and the pointers returned are for
 * further setup by the caller.
 */
#include "scenes/UiFactory.h"

#include "domino/view/general/AnimatedButtonView.h"
#include "engine/core/Node.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace Scenes {

using Engine::Vector2;

namespace {
// A button 340 wide grows by about 10 on each side under the pointer and by about 20 when pressed,
// so neighbours need a gap wider than that.
constexpr float kHoverScale = 1.06f;
constexpr float kPressScale = 1.12f;
constexpr float kPressTime = 0.1f;
}  // namespace

// Both anchors share one point, so the rectangle doesn't stretch with its parent and `size` is its
// real size.
Placement Placement::At(float anchorX, float anchorY, Vector2 position, Vector2 size) {
    Placement placement;
    placement.anchorMin = {anchorX, anchorY};
    placement.anchorMax = {anchorX, anchorY};
    placement.pivot = {0.5f, 0.5f};
    placement.position = position;
    placement.size = size;
    return placement;
}

// With the anchors at opposite corners, size is added to the parent's own: an inset of 6 gives
// -12, so a 192 by 96 parent yields 180 by 84. Position stays zero and the pivot central, which
// keeps the margins equal.
Placement Placement::Fill(float inset) {
    Placement placement;
    placement.anchorMin = {0.0f, 0.0f};
    placement.anchorMax = {1.0f, 1.0f};
    placement.size = {-2.0f * inset, -2.0f * inset};
    return placement;
}

// Reuses the rectangle a node already has, so it can also be called to place an existing node
// again.
Engine::RectTransform* UiFactory::Rect(Engine::Node* node, const Placement& placement) {
    auto* rect = node->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        rect = node->AddComponent<Engine::RectTransform>();
    }
    rect->SetAnchors(placement.anchorMin, placement.anchorMax, placement.pivot);
    rect->SizeDelta(placement.size);
    rect->AnchoredPosition(placement.position);
    return rect;
}

Engine::Node* UiFactory::Empty(Engine::Node* parent, const std::string& name, const Placement& placement) {
    Engine::Node* node = Engine::Node::Create(name, parent);
    Rect(node, placement);
    return node;
}

Engine::Image* UiFactory::Panel(Engine::Node* parent, const std::string& name, const Placement& placement,
                                Engine::Color color, const std::string& sprite) {
    Engine::Node* node = Empty(parent, name, placement);
    auto* image = node->AddComponent<Engine::Image>(Engine::Sprites::Get(sprite));
    // Slicing keeps the sprite's borders at their own size while the middle stretches. Callers
    // with a plain picture set Simple afterwards.
    image->Type(Engine::ImageType::Sliced);
    image->SetColor(color);
    return image;
}

SwitchParts UiFactory::Switch(Engine::Node* parent, const std::string& name, float anchorX, float anchorY,
                              Engine::Vector2 position) {
    Engine::Image* track = Panel(parent, name, Placement::At(anchorX, anchorY, position, kSwitchSize),
                                 Palette::kShade, "switch_background");
    // The inset is (96 - 84) / 2 = 6, which makes the slide 180 by 84, exactly as high as the
    // knob. A knob touching its left end is centred at -90 + 42 = -48, the same as
    // -kSwitchKnobTravel.
    Engine::Node* slide =
        Empty(track->GetNode(), "Slide", Placement::Fill((kSwitchSize.y - kSwitchKnob) / 2.0f));
    Engine::Image* knob = Panel(
        slide, "Knob", Placement::At(0.5f, 0.5f, {-kSwitchKnobTravel, 0.0f}, {kSwitchKnob, kSwitchKnob}),
        kSwitchKnobOff, "switch_knob");
    knob->Type(Engine::ImageType::Simple);
    // A tap on the knob has to reach the track beneath it.
    knob->RaycastTarget(false);
    knob->GetNode()->AddComponent<Engine::Shadow>()->EffectDistance({0.0f, -4.0f});
    return {track, knob};
}

Engine::Text* UiFactory::Label(Engine::Node* parent, const std::string& name, const Placement& placement,
                               const std::string& text, float fontSize, Engine::Color color,
                               Engine::FontStyle style) {
    Engine::Node* node = Empty(parent, name, placement);
    auto* label = node->AddComponent<Engine::Text>(text);
    label->FontSize(fontSize);
    label->SetColor(color);
    label->Style(style);
    // Text takes no touches, so a label never blocks the control it lies on.
    label->RaycastTarget(false);
    return label;
}

Engine::Node* UiFactory::Outline(Engine::Node* parent, const std::string& name, Engine::Color color,
                                 float thickness) {
    // The 100 by 100 size is only a start: the bars are anchored to the frame's edges and follow
    // when it is resized.
    Engine::Node* frame = Empty(parent, name, Placement::At(0.5f, 0.5f, {}, {100.0f, 100.0f}));
    struct Edge {
        const char* name;
        Engine::Vector2 anchorMin, anchorMax, size;
    };
    // Each bar stretches along one side, where its size is 0, and is `thickness` across the other
    // way.
    const Edge edges[] = {{"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, thickness}},
                          {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, thickness}},
                          {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {thickness, 0.0f}},
                          {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {thickness, 0.0f}}};
    for (const Edge& edge : edges) {
        // For "Top" the x anchors differ, so the pivot's x is 0.5; both y anchors are 1, so its y
        // is 1 and the bar hangs down from the edge. Position is left at zero to keep the pivot on
        // that edge.
        Placement place;
        place.anchorMin = edge.anchorMin;
        place.anchorMax = edge.anchorMax;
        // Each bar lies inside the frame's edge.
        place.pivot = {edge.anchorMin.x == edge.anchorMax.x ? edge.anchorMin.x : 0.5f,
                       edge.anchorMin.y == edge.anchorMax.y ? edge.anchorMin.y : 0.5f};
        place.size = edge.size;
        Engine::Image* bar = Panel(frame, edge.name, place, color, "white");
        bar->Type(Engine::ImageType::Simple);
        bar->RaycastTarget(false);
    }
    // Starts hidden; the caller activates it when it is wanted.
    frame->SetActive(false);
    return frame;
}

VornTemplates::Domino::View::AnimatedButtonView* UiFactory::Button(Engine::Node* parent,
                                                                   const std::string& name,
                                                                   const Placement& placement,
                                                                   const std::string& label,
                                                                   Engine::Color color, float fontSize) {
    Engine::Image* image = Panel(parent, name, placement, color, "button");
    Engine::Node* node = image->GetNode();
    node->AddComponent<Engine::Shadow>()->EffectDistance({0.0f, -10.0f});
    // Goes on the node that holds the image, so the scaling carries the label, a child of that
    // node, along with it.
    auto* button = node->AddComponent<VornTemplates::Domino::View::AnimatedButtonView>();
    // A light swell under the pointer, so neighbours never touch; a press swells and settles back; the
    // pointer leaving always brings the button back to its own size.
    button->_dataOnPointerEnter.target = {kHoverScale, kHoverScale, 1.0f};
    button->_dataOnPointerClick.target = {kPressScale, kPressScale, 1.0f};
    button->_dataOnPointerClick.duration = kPressTime;
    // Without the return trip the button would stay at the pressed scale until another animation
    // changed it.
    button->_dataOnPointerClick.pingPong = true;
    button->_dataOnPointerExit.target = Engine::Vector3::One();
    button->_text =
        Label(node, "Label", Placement::Fill(), label, fontSize, Palette::kDarkText, Engine::FontStyle::Bold);
    return button;
}

}  // namespace Scenes
