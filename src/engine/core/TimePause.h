#pragma once

#include <memory>

namespace Engine {

// Stops game time for as long as anyone holds a pause, and gives back the time scale that was in force
// when the first pause began. Several holders (a full-screen ad, a coffee break around it) can overlap
// in any order without one of them starting the game again under the other. The count belongs to the
// current runtime.
class TimePause {
public:
    // Released when the last copy is destroyed: a routine cut short frees its pause with its frame. A
    // hold that outlives its runtime gives nothing back to the next one.
    using Hold = std::shared_ptr<void>;

    static Hold Begin();
    static bool IsPaused();
};

}  // namespace Engine
