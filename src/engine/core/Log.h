#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogCapture.h"

namespace Engine {

// The engine's log. Lines go to standard error unless the current runtime captures them (its
// `LogCapture`), in which case they are kept so that a test can assert exactly what a behaviour wrote.
// Starting or reading a capture needs a runtime.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static void StartCapture();
    static void StopCapture();
    static bool IsCapturing();
    static std::vector<LogLine> Captured();
    static std::vector<std::string> CapturedTexts();
    static void ClearCaptured();

private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace Engine
