/*
 * Escapes bytes one by one up to the limit, so a line break in the input cannot split the log
 * line.
 */
#include "engine/core/LogExcerpt.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

std::string LogExcerpt(std::string_view text, std::size_t maximumCharacters) {
    std::string excerpt;
    const std::size_t shown = std::min(text.size(), maximumCharacters);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, so \x0a in the excerpt can only stand for a real byte
        // 0x0a.
        if (byte < 0x20 || byte >= 0x7f || byte == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
            excerpt += escaped;
        } else {
            excerpt += static_cast<char>(byte);
        }
    }
    if (shown < text.size()) {
        excerpt += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return excerpt;
}

}  // namespace Engine
