/*
 * Routes each log line either to the current runtime's capture or to standard error. The three
 * level calls meet in Write, which offers the line to the capture first; the capture controls act
 * on that same object.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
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
    Runtime::Current().LogLines().Start();
}

void Log::StopCapture() {
    Runtime::Current().LogLines().Stop();
}

bool Log::IsCapturing() {
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr && runtime->LogLines().IsCapturing();
}

std::vector<LogLine> Log::Captured() {
    return Runtime::Current().LogLines().Lines();
}

// Works on the copy that Captured returns, so lines logged meanwhile are not included. The texts
// carry no "warning: " or "error: ", as the prefix is added only on printing.
std::vector<std::string> Log::CapturedTexts() {
    const std::vector<LogLine> lines = Captured();
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const auto& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

void Log::ClearCaptured() {
    Runtime::Current().LogLines().Clear();
}

void Log::Write(LogLevel level, std::string_view text) {
    if (Runtime* runtime = Runtime::CurrentOrNull();
        runtime != nullptr && runtime->LogLines().Keep(level, text)) {
        return;
    }
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

}  // namespace Engine
