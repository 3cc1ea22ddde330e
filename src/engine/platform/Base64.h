#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Standard Base64 (the + and / alphabet, = padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const unsigned char> bytes);
    // Hexadecimal text, with any ':' between the digits ignored, read two digits to a byte; a last odd
    // digit is ignored. Nothing when any other character is found.
    static std::optional<std::string> EncodeHex(std::string_view hex);
};

}  // namespace Engine
