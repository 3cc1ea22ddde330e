/*
 * Counts the certificate blocks in a PEM text, all or nothing. Count goes from each BEGIN marker
 * to the next END marker, decodes the Base64 between them and accepts the block only when its
 * outer DER length matches the decoded bytes. Text outside the blocks is skipped, and the contents
 * of the SEQUENCE are not parsed.
 */
#include "engine/platform/PemCertificates.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

namespace {

constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
constexpr std::string_view kEnd = "-----END CERTIFICATE-----";

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

// The bytes of a Base64 body with its line breaks; nothing when anything else is in it.
std::optional<std::vector<unsigned char>> DecodeBody(std::string_view body) {
    std::vector<unsigned char> bytes;
    unsigned int bits = 0;
    int count = 0;
    int padding = 0;
    for (const char c : body) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        const int digit = Base64Digit(c);
        if (digit < 0 || padding > 0) {
            return std::nullopt;
        }
        // Each digit adds six bits at the low end, and a byte leaves once eight are waiting: two
        // digits make 12 bits, so one byte goes out and 4 bits stay.
        bits = (bits << 6) | static_cast<unsigned int>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<unsigned char>((bits >> count) & 0xff));
        }
    }
    if (padding > 2) {
        return std::nullopt;
    }
    return bytes;
}

// One DER SEQUENCE that fills the bytes exactly, as a certificate is.
bool IsOneDerSequence(const std::vector<unsigned char>& der) {
    if (der.size() < 2 || der[0] != 0x30) {
        return false;
    }
    std::size_t length = der[1];
    std::size_t header = 2;
    // A set high bit means the low seven bits count the big-endian length octets that follow. 30
    // 82 03 10 has two, giving length 784 and header 4, so the block must be 788 bytes.
    if ((length & 0x80) != 0) {
        const std::size_t octets = length & 0x7f;
        if (octets == 0 || octets > 4 || der.size() < 2 + octets) {
            return false;
        }
        length = 0;
        for (std::size_t i = 0; i < octets; ++i) {
            length = (length << 8) | der[2 + i];
        }
        header += octets;
    }
    return header + length == der.size();
}

}  // namespace

std::size_t PemCertificates::Count(std::string_view text) {
    std::size_t count = 0;
    std::size_t at = 0;
    while ((at = text.find(kBegin, at)) != std::string_view::npos) {
        const std::size_t bodyStart = at + kBegin.size();
        const std::size_t end = text.find(kEnd, bodyStart);
        if (end == std::string_view::npos) {
            // One unclosed block discards the count so far, so a bundle cut short is never
            // accepted in part.
            return 0;
        }
        const auto der = DecodeBody(text.substr(bodyStart, end - bodyStart));
        if (!der || !IsOneDerSequence(*der)) {
            return 0;
        }
        ++count;
        at = end + kEnd.size();
    }
    return count;
}

}  // namespace Engine
