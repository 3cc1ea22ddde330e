#pragma once

#include <functional>
#include <string>

#include "engine/platform/IFileOperations.h"

// One save of a store, to be tried at every point where a crash or a failing disk can hit it.
struct CrashPointSave {
    // Puts the old state on disk with the real calls (a clean slate: earlier tries leave debris).
    std::function<void()> arrange;
    // Makes the change and saves it through `calls`; returns what the save reported.
    std::function<bool(Engine::IFileOperations& calls)> save;
    // What is on disk now, in a form that compares equal for equal content.
    std::function<std::string()> read;
};

// Runs the save once to learn its file calls and the new state, then for every N of them: once with
// the N-th call and all after it failing, and once in a child process stopped just before the N-th
// call. After each, what is on disk must be the old or the new state, and a save that met a failure
// must report it. Reports through test expectations.
void ExpectOldOrNewAtEveryCrashPoint(const CrashPointSave& save);
