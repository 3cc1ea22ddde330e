#pragma once

namespace Engine {

// Whether this build can start a second thread. A browser page built without shared memory cannot:
// there, work that would go to a thread of its own (opening the sound device, making the game's
// sounds) is done on the main thread instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kCanStartThreads = false;
#else
inline constexpr bool kCanStartThreads = true;
#endif

}  // namespace Engine
