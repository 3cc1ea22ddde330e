#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {
class AnimatedButtonView;
}

namespace Engine {
class Image;
class Node;
class RectTransform;
}  // namespace Engine

namespace Scenes {

// Where a rectangle sits in its parent: anchors and pivot in 0..1, position and size in canvas units.
struct Placement {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position;
    Engine::Vector2 size{100.0f, 100.0f};

    // A rectangle of `size` whose pivot sits at `position` from the anchor point (x, y) of the parent.
    static Placement At(float anchorX, float anchorY, Engine::Vector2 position, Engine::Vector2 size);
    // Stretched over the whole parent, inset by `inset` on every side.
    static Placement Fill(float inset = 0.0f);
};

// The game's palette, so every screen reads as one game.
namespace Palette {
inline constexpr Engine::Color kIvory = Engine::Color::FromBytes(250, 244, 228);
inline constexpr Engine::Color kGold = Engine::Color::FromBytes(240, 196, 90);
inline constexpr Engine::Color kOrange = Engine::Color::FromBytes(230, 160, 60);
inline constexpr Engine::Color kDarkText = Engine::Color::FromBytes(60, 30, 10);
inline constexpr Engine::Color kPanel = Engine::Color::FromBytes(20, 52, 36, 235);
// A window that asks something is opaque, as the popups are: nothing of the menu shows through it.
inline constexpr Engine::Color kWindow = kPanel.WithAlpha(1.0f);
inline constexpr Engine::Color kPanelLight = Engine::Color::FromBytes(36, 84, 58, 240);
inline constexpr Engine::Color kShade = Engine::Color::FromBytes(0, 0, 0, 150);
inline constexpr Engine::Color kPlayerBlue = Engine::Color::FromBytes(90, 170, 255);
inline constexpr Engine::Color kComputerRed = Engine::Color::FromBytes(240, 110, 90);
}  // namespace Palette

// The parts of an on/off switch: the track that takes the tap, and the knob that slides along it.
struct SwitchParts {
    Engine::Image* track;
    Engine::Image* knob;
};

// Small builders for the interface nodes every scene needs.
class UiFactory {
public:
    // Every switch of the game has one size and look: a dark capsule track and a grey knob that sits
    // inside either end, `kSwitchKnobTravel` from the middle (on at the right).
    static constexpr Engine::Vector2 kSwitchSize{192.0f, 96.0f};
    static constexpr float kSwitchKnob = 84.0f;
    static constexpr float kSwitchKnobTravel = (kSwitchSize.x - kSwitchSize.y) / 2.0f;
    static constexpr Engine::Color kSwitchKnobOff = Engine::Color::FromBytes(150, 150, 150);

    static Engine::RectTransform* Rect(Engine::Node* node, const Placement& placement);
    static Engine::Node* Empty(Engine::Node* parent, const std::string& name, const Placement& placement);
    static Engine::Image* Panel(Engine::Node* parent, const std::string& name, const Placement& placement,
                                Engine::Color color, const std::string& sprite = "panel");
    static Engine::Text* Label(Engine::Node* parent, const std::string& name, const Placement& placement,
                               const std::string& text, float fontSize, Engine::Color color = Palette::kIvory,
                               Engine::FontStyle style = Engine::FontStyle::Normal);
    // A hollow frame of four bars `thickness` wide, inside its rectangle, that takes no touches: the
    // keyboard's focus.
    static Engine::Node* Outline(Engine::Node* parent, const std::string& name, Engine::Color color,
                                 float thickness);
    // A switch centred at `position` from the anchor point (x, y) of the parent, its knob at the left
    // (off) end. The knob lies in the track's "Slide", inset so that a knob anchored at an end of it
    // sits where one placed `kSwitchKnobTravel` from the middle does.
    static SwitchParts Switch(Engine::Node* parent, const std::string& name, float anchorX, float anchorY,
                              Engine::Vector2 position);
    // A rounded button with a centred label that swells when pressed, as every button of the game.
    static VornTemplates::Domino::View::AnimatedButtonView* Button(
        Engine::Node* parent, const std::string& name, const Placement& placement, const std::string& label,
        Engine::Color color = Palette::kOrange, float fontSize = 60.0f);
};

}  // namespace Scenes
