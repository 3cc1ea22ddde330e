#pragma once

#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::Model {

// The game's own logging facade. It filters per-object messages by type and styles them with the
// popup text's markup, but its output is switched off: nothing reaches any log. While a capture runs
// the texts it would have written are kept so that tests can read them; outside a capture they are
// dropped at once. The filter, the font size and the capture belong to the runtime, so every run of
// the game (a new runtime) starts with none; without a runtime the facade keeps nothing.
//
// The per-object variants compose "[<full type name>]: <message>" (plus markup) for types that were
// added; the plain variants keep the message as handed in (the Format variants after filling in the
// "{0}", "{1}" ... placeholders).
class Debug {
public:
    static constexpr std::int32_t DEFAULT_SIZE = 12;
    static std::int32_t FontSize();
    static void FontSize(std::int32_t size);

    template <typename T>
    static void Add(const T& obj) {
        AddName(TypeNameOf(obj));
    }
    template <typename T>
    static void Remove(const T& obj) {
        RemoveName(TypeNameOf(obj));
    }
    static const std::vector<std::string>& Objects();

    template <typename T>
    static void Log(const T& obj, std::string_view message) {
        Filtered(TypeNameOf(obj), message, {}, {}, false);
    }
    template <typename T>
    static void LogWarning(const T& obj, std::string_view message) {
        Filtered(TypeNameOf(obj), message, {}, {}, false);
    }
    template <typename T>
    static void LogError(const T& obj, std::string_view message) {
        Filtered(TypeNameOf(obj), message, {}, {}, false);
    }
    template <typename T>
    static void LogBold(const T& obj, std::string_view message) {
        Filtered(TypeNameOf(obj), message, "<b>", "</b>", true);
    }
    template <typename T>
    static void LogItalic(const T& obj, std::string_view message) {
        Filtered(TypeNameOf(obj), message, "<i>", "</i>", true);
    }
    template <typename T>
    static void LogColor(const T& obj, std::string_view message, std::string_view color) {
        Filtered(TypeNameOf(obj), message, "<color=" + std::string(color) + ">", "</color>", true);
    }

    static void LogBold(std::string_view message);
    static void LogItalic(std::string_view message);
    static void LogColor(std::string_view message, std::string_view color);

    static void Log(std::string_view message);
    static void Log(std::string_view message, const Engine::Node* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const Engine::Node* context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const Engine::Node* context);
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const Engine::Node* context);

    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Keep(Format(format, {ToText(args)...}));
    }
    template <typename... Args>
    static void LogFormat(const Engine::Node* /*context*/, std::string_view format, const Args&... args) {
        Keep(Format(format, {ToText(args)...}));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        Keep(Format(format, {ToText(args)...}));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        Keep(Format(format, {ToText(args)...}));
    }

    // Wraps the message in a size tag when FontSize was changed, and ends it with a line break.
    static std::string ApplyStyle(std::string_view message);

    // Replaces "{0}", "{1}" ... with the arguments; a placeholder without an argument stays as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    // Full C++ name of a type, e.g. "VornTemplates::Domino::Model::Debug".
    static std::string TypeName(const std::type_info& type);

    // Test support.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<std::string>& Captured();
    static void ClearCaptured();

private:
    template <typename T>
    static std::string TypeNameOf(const T& obj) {
        if constexpr (std::is_pointer_v<T>) {
            return obj != nullptr ? TypeName(typeid(*obj)) : TypeName(typeid(std::remove_pointer_t<T>));
        } else {
            return TypeName(typeid(obj));
        }
    }
    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    static void AddName(const std::string& name);
    static void RemoveName(const std::string& name);
    static void Filtered(const std::string& typeName, std::string_view message, std::string_view open,
                         std::string_view close, bool styled);
    static void Keep(std::string text);
};

}  // namespace VornTemplates::Domino::Model
