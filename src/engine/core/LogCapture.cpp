/*
 * Stores log lines while capturing is on, with one mutex held through each call. Start and Stop
 * both empty the list, so lines must be fetched before stopping.
 */
#include "engine/core/LogCapture.h"

namespace Engine {

void LogCapture::Start() {
    const std::scoped_lock lock(_mutex);
    _capturing = true;
    _lines.clear();
}

void LogCapture::Stop() {
    const std::scoped_lock lock(_mutex);
    _capturing = false;
    _lines.clear();
}

bool LogCapture::IsCapturing() const {
    const std::scoped_lock lock(_mutex);
    return _capturing;
}

bool LogCapture::Keep(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(_mutex);
    if (!_capturing) {
        return false;
    }
    // The text is copied, since the view may not outlive the call.
    _lines.push_back({level, std::string(text)});
    return true;
}

std::vector<LogLine> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

}  // namespace Engine
