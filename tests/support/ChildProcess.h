#pragma once

#include <functional>
#include <optional>

// Runs `body` in a forked copy of the test process and waits at most `timeoutSeconds` for it. Gives
// the child's exit code, or nothing when it hung (it is then killed) or died of a signal. The body
// ends the child itself with _exit(); returning from it exits with 0.
std::optional<int> RunInChild(const std::function<void()>& body, double timeoutSeconds);
