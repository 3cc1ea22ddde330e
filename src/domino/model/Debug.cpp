#include "domino/model/Debug.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define DOMINO_HAS_CXXABI 1
#endif

namespace VornTemplates::Domino::Model {

namespace {

struct CaptureState {
    bool active = false;
    std::vector<std::string> texts;
};

CaptureState& Capture() {
    static CaptureState state;
    return state;
}

}  // namespace

void Debug::AddName(const std::string& name) {
    if (std::find(m_objects.begin(), m_objects.end(), name) == m_objects.end()) {
        m_objects.push_back(name);
    }
}

void Debug::RemoveName(const std::string& name) {
    const auto it = std::find(m_objects.begin(), m_objects.end(), name);
    if (it != m_objects.end()) {
        m_objects.erase(it);
    }
}

void Debug::Filtered(const std::string& typeName, std::string_view message, std::string_view open,
                     std::string_view close, bool styled) {
    if (std::find(m_objects.begin(), m_objects.end(), typeName) == m_objects.end()) {
        return;
    }
    std::string text = "[" + typeName + "]: ";
    text.append(open);
    text.append(message);
    text.append(close);
    Keep(styled ? ApplyStyle(text) : text);
}

void Debug::LogBold(std::string_view message) {
    Keep(ApplyStyle("<b>" + std::string(message) + "</b>"));
}

void Debug::LogItalic(std::string_view message) {
    Keep(ApplyStyle("<i>" + std::string(message) + "</i>"));
}

void Debug::LogColor(std::string_view message, std::string_view color) {
    Keep(ApplyStyle("<color=" + std::string(color) + ">" + std::string(message) + "</color>"));
}

void Debug::Log(std::string_view message) {
    Keep(std::string(message));
}
void Debug::Log(std::string_view message, const Engine::Node* /*context*/) {
    Keep(std::string(message));
}
void Debug::LogError(std::string_view message) {
    Keep(std::string(message));
}
void Debug::LogError(std::string_view message, const Engine::Node* /*context*/) {
    Keep(std::string(message));
}
void Debug::LogWarning(std::string_view message) {
    Keep(std::string(message));
}
void Debug::LogWarning(std::string_view message, const Engine::Node* /*context*/) {
    Keep(std::string(message));
}
void Debug::LogException(const std::exception& exception) {
    Keep(exception.what());
}
void Debug::LogException(const std::exception& exception, const Engine::Node* /*context*/) {
    Keep(exception.what());
}

std::string Debug::ApplyStyle(std::string_view message) {
    std::string text;
    if (FontSize != DEFAULT_SIZE) {
        text = "<size=" + std::to_string(FontSize) + ">" + std::string(message) + "</size>";
    } else {
        text = std::string(message);
    }
    text += "\n";
    return text;
}

std::string Debug::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                const bool allDigits =
                    digits.size() <= 4 &&
                    std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
                if (allDigits) {
                    const auto index = static_cast<std::size_t>(std::stoul(std::string(digits)));
                    if (index < args.size()) {
                        text += args[index];
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        text += format[i];
        ++i;
    }
    return text;
}

std::string Debug::TypeName(const std::type_info& type) {
#ifdef DOMINO_HAS_CXXABI
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return type.name();
}

void Debug::Keep(std::string text) {
    if (Capture().active) {
        Capture().texts.push_back(std::move(text));
    }
}

void Debug::StartCapture() {
    Capture().active = true;
    Capture().texts.clear();
}

void Debug::StopCapture() {
    Capture().active = false;
    Capture().texts.clear();
}

const std::vector<std::string>& Debug::Captured() {
    return Capture().texts;
}

void Debug::ClearCaptured() {
    Capture().texts.clear();
}

void Debug::ResetForTests() {
    m_objects.clear();
    FontSize = DEFAULT_SIZE;
    StopCapture();
}

}  // namespace VornTemplates::Domino::Model
