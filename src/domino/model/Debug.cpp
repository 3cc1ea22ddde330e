/*
 * Turns log calls into finished texts and stores them in the current runtime's state while a
 * capture runs. Plain calls hand their text straight to Keep, styled ones pass through ApplyStyle
 * first, and per-object ones must get past the type filter in Filtered. Keep is the single gate to
 * the captured list, so text is composed even when it is then dropped. Each function looks the
 * state up anew and copes with its absence.
 */
#include "domino/model/Debug.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Runtime.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define DOMINO_HAS_CXXABI 1
#endif

namespace VornTemplates::Domino::Model {

namespace {

// The facade's state for one run of the game.
struct DebugState final : Engine::RuntimeExtension {
    explicit DebugState(Engine::Runtime& /*runtime*/) {}

    std::vector<std::string> objects;
    // While this equals DEFAULT_SIZE, ApplyStyle adds no size tag.
    std::int32_t fontSize = Debug::DEFAULT_SIZE;
    bool capturing = false;
    std::vector<std::string> captured;
};

// The current run's state, or null without a runtime.
DebugState* State() {
    // Looked up on each call; a pointer cached across runs would still refer to the earlier
    // runtime's state.
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    return runtime != nullptr ? &runtime->Extension<DebugState>() : nullptr;
}

// Objects and Captured return references, so without a state they need an empty list that outlives
// the call.
const std::vector<std::string>& NoTexts() {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace

std::int32_t Debug::FontSize() {
    const DebugState* state = State();
    return state != nullptr ? state->fontSize : DEFAULT_SIZE;
}

void Debug::FontSize(std::int32_t size) {
    if (DebugState* state = State()) {
        state->fontSize = size;
    }
}

const std::vector<std::string>& Debug::Objects() {
    const DebugState* state = State();
    return state != nullptr ? state->objects : NoTexts();
}

// A name is held once however often it is added, so a single RemoveName switches the type off
// again.
void Debug::AddName(const std::string& name) {
    DebugState* state = State();
    if (state != nullptr &&
        std::find(state->objects.begin(), state->objects.end(), name) == state->objects.end()) {
        state->objects.push_back(name);
    }
}

void Debug::RemoveName(const std::string& name) {
    DebugState* state = State();
    if (state == nullptr) {
        return;
    }
    const auto it = std::find(state->objects.begin(), state->objects.end(), name);
    if (it != state->objects.end()) {
        state->objects.erase(it);
    }
}

// The markup encloses only the message, not the type prefix: type A with message x in bold gives
// "[A]: <b>x</b>" before ApplyStyle. Names must match exactly, and a type that was not added costs
// no composing.
void Debug::Filtered(const std::string& typeName, std::string_view message, std::string_view open,
                     std::string_view close, bool styled) {
    const std::vector<std::string>& objects = Objects();
    if (std::find(objects.begin(), objects.end(), typeName) == objects.end()) {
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

// With font size 20, "Hi" becomes "<size=20>Hi</size>" plus the line break, which stays outside
// the tag.
std::string Debug::ApplyStyle(std::string_view message) {
    std::string text;
    const std::int32_t fontSize = FontSize();
    if (fontSize != DEFAULT_SIZE) {
        text = "<size=" + std::to_string(fontSize) + ">" + std::string(message) + "</size>";
    } else {
        text = std::string(message);
    }
    text += "\n";
    return text;
}

// Makes one pass from left to right. Inserted arguments are not scanned again, so an argument
// containing "{1}" appears literally. With the arguments a and b, "{1}-{0}-{2}" gives "b-a-{2}".
std::string Debug::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            // An empty "{}" or a brace that is never closed fails here and is copied as ordinary
            // text.
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                // Four digits at most keep stoul within range, so it cannot throw; signs and
                // spaces also disqualify a placeholder.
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
        // Only the brace itself is copied on a failed match, so scanning resumes right behind it:
        // "{{0}" still fills in the inner placeholder.
        text += format[i];
        ++i;
    }
    return text;
}

std::string Debug::TypeName(const std::type_info& type) {
#ifdef DOMINO_HAS_CXXABI
    int status = 0;
    // __cxa_demangle allocates the result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    // Used where demangling is unavailable or failed; the spelling then depends on the compiler.
    return type.name();
}

void Debug::Keep(std::string text) {
    DebugState* state = State();
    if (state != nullptr && state->capturing) {
        state->captured.push_back(std::move(text));
    }
}

void Debug::StartCapture() {
    DebugState* state = State();
    if (state != nullptr) {
        state->capturing = true;
        // Starting again during a capture discards what was kept so far.
        state->captured.clear();
    }
}

// Read Captured before this call, since stopping also empties the list.
void Debug::StopCapture() {
    DebugState* state = State();
    if (state != nullptr) {
        state->capturing = false;
        state->captured.clear();
    }
}

// Refers to the live list, not a snapshot: later log calls extend it and clearing empties it.
const std::vector<std::string>& Debug::Captured() {
    const DebugState* state = State();
    return state != nullptr ? state->captured : NoTexts();
}

void Debug::ClearCaptured() {
    if (DebugState* state = State()) {
        state->captured.clear();
    }
}

}  // namespace VornTemplates::Domino::Model
