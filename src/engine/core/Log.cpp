#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

namespace {
struct LogState {
    bool capturing = false;
    std::vector<LogLine> lines;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::StartCapture() {
    State().capturing = true;
    State().lines.clear();
}

void Log::StopCapture() {
    State().capturing = false;
    State().lines.clear();
}

bool Log::IsCapturing() {
    return State().capturing;
}
const std::vector<LogLine>& Log::Captured() {
    return State().lines;
}

std::vector<std::string> Log::CapturedTexts() {
    std::vector<std::string> texts;
    texts.reserve(State().lines.size());
    for (const auto& line : State().lines) {
        texts.push_back(line.text);
    }
    return texts;
}

void Log::ClearCaptured() {
    State().lines.clear();
}

void Log::Write(LogLevel level, std::string_view text) {
    if (State().capturing) {
        State().lines.push_back({level, std::string(text)});
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

}  // namespace Engine
