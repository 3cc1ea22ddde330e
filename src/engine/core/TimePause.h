#pragma once

#include <memory>

namespace Engine {

// Stops game time for as long as anyone holds a pause, and gives back the time scale that was in force
// when the first pause began. Several holders (a full-screen ad, a coffee break around it) can overlap
// in any order without one of them starting the game again under the other.
class TimePause {
public:
    // Released when the last copy is destroyed: a routine cut short frees its pause with its frame.
    using Hold = std::shared_ptr<void>;

    static Hold Begin();
    static bool IsPaused() { return _holders > 0; }
    // The scale given back when the last pause ends (the current one when nothing is held).
    static float ScaleToRestore();
    // Forgets every pause without touching the time scale (a new runtime starts with a clean clock).
    static void Reset();

private:
    static void End(unsigned generation);

    static inline int _holders = 0;
    static inline float _savedScale = 1.0f;
    static inline unsigned _generation = 0;
};

}  // namespace Engine
