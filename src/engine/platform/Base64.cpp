/*
 * Turns bytes into padded Base64 text. EncodeHex collects the digits of a hex string, skipping
 * colons, pairs them into bytes and hands these to Encode.
 */
#include "engine/platform/Base64.h"

#include <cstdint>
#include <vector>

#include "engine/core/HexDigit.h"

namespace Engine {

std::string Base64::Encode(std::span<const unsigned char> bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups: 4 bytes need 2 groups, so 8 characters.
    text.reserve(4 * ((bytes.size() + 2) / 3));
    // Each group of three bytes becomes four characters of six bits; a short last group is padded with '='.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as zero bits: the single byte 0x4d gives the indexes 19 and 16,
        // hence "TQ==".
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16U) |
                                    (left > 1 ? std::uint32_t{bytes[i + 1]} << 8U : 0U) |
                                    (left > 2 ? std::uint32_t{bytes[i + 2]} : 0U);
        text += kAlphabet[(group >> 18U) & 0x3fU];
        text += kAlphabet[(group >> 12U) & 0x3fU];
        text += left > 1 ? kAlphabet[(group >> 6U) & 0x3fU] : '=';
        text += left > 2 ? kAlphabet[group & 0x3fU] : '=';
    }
    return text;
}

std::optional<std::string> Base64::EncodeHex(std::string_view hex) {
    std::vector<int> digits;
    digits.reserve(hex.size());
    for (const char c : hex) {
        if (c == ':') {
            continue;
        }
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            // One bad character rejects the whole input, while an empty input gives an empty
            // string.
            return std::nullopt;
        }
        digits.push_back(digit);
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        // The first digit is the high half: 4 and 13 make 77.
        bytes.push_back(static_cast<unsigned char>(digits[i] * 16 + digits[i + 1]));
    }
    return Encode(bytes);
}

}  // namespace Engine
