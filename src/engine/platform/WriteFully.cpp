/*
 * Repeats a replaceable write call until the whole text is out; the shorter overload supplies the
 * system's own.
 */
#include "engine/platform/WriteFully.h"

#include <unistd.h>

#include <cerrno>

namespace Engine {

bool WriteFully(int fd, std::string_view text) {
    return WriteFully(fd, text,
                      [](int file, const void* data, std::size_t size) { return ::write(file, data, size); });
}

bool WriteFully(int fd, std::string_view text, const WriteCall& write) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        // An interrupted call wrote nothing, so the same remainder is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too; retrying it could loop for ever.
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace Engine
