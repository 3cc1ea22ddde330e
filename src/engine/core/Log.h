#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines go to standard error unless a capture is running, in which case they are
// kept so that a test can assert exactly what a behaviour wrote.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static void StartCapture();
    static void StopCapture();
    static bool IsCapturing();
    static const std::vector<LogLine>& Captured();
    static std::vector<std::string> CapturedTexts();
    static void ClearCaptured();

private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace Engine
