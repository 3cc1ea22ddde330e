#include "engine/platform/Base64.h"

#include <openssl/evp.h>

#include <vector>

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const unsigned char> bytes) {
    if (bytes.empty()) {
        return {};
    }
    // Four characters for every three bytes begun, and the terminating NUL that OpenSSL writes.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return text;
}

std::optional<std::string> Base64::EncodeHex(std::string_view hex) {
    std::vector<int> digits;
    digits.reserve(hex.size());
    for (const char c : hex) {
        if (c == ':') {
            continue;
        }
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        digits.push_back(digit);
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(digits[i] * 16 + digits[i + 1]));
    }
    return Encode(bytes);
}

}  // namespace Engine
