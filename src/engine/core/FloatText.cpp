/*
 * Parses with std::from_chars, or in an Emscripten build with strtof behind checks that turn away
 * forms from_chars refuses; `value` is written only after the whole text was accepted.
 */
#include "engine/core/FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace Engine {

bool ParseFloat(std::string_view text, float& value) {
#if defined(__EMSCRIPTEN__)
    // strtof also takes what from_chars does not: leading space, a plus sign, hexadecimal.
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' ||
        text.find_first_of("xX") != std::string_view::npos) {
        return false;
    }
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtof sets ERANGE but never clears errno, so a leftover value would refuse a good number.
    errno = 0;
    const float read = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size() ||
        std::isspace(static_cast<unsigned char>(copy.front())) != 0) {
        return false;
    }
    value = read;
    return true;
#else
    float read = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = read;
    return true;
#endif
}

}  // namespace Engine
