#pragma once

namespace Engine::KeyCode {

// The key codes `Input` speaks. Printable keys are their lower-case ASCII codes ('c' is the C key), so
// a letter needs no name here; the keys that have no character get codes above any character. The
// platform back ends translate their own key symbols into these.
inline constexpr int Tab = '\t';
inline constexpr int Return = '\r';
inline constexpr int Escape = 27;
inline constexpr int Space = ' ';
inline constexpr int Backspace = 8;

inline constexpr int kNamedKeys = 0x10000;
inline constexpr int LeftArrow = kNamedKeys + 1;
inline constexpr int RightArrow = kNamedKeys + 2;
inline constexpr int UpArrow = kNamedKeys + 3;
inline constexpr int DownArrow = kNamedKeys + 4;
inline constexpr int LeftShift = kNamedKeys + 5;
inline constexpr int RightShift = kNamedKeys + 6;
// A key the platform has but the engine gives no code: it reaches no one.
inline constexpr int Unknown = 0;

}  // namespace Engine::KeyCode
