#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The log lines one runtime keeps while a capture runs, so that a test can assert exactly what a
// behaviour wrote. Lines may come from a worker thread, hence the lock.
class LogCapture {
public:
    void Start();
    void Stop();
    bool IsCapturing() const;
    // Keeps the line when a capture runs; false when it should be written out instead.
    bool Keep(LogLevel level, std::string_view text);
    std::vector<LogLine> Lines() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    bool _capturing = false;
    std::vector<LogLine> _lines;
};

}  // namespace Engine
