#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string_view>

namespace Engine {

// One call of write(2), or a stand-in for it in a test that makes the system refuse.
using WriteCall = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Writes all of `text` to the open file `fd`, going on after short writes and interruptions. False when
// the system refused part of it (errno says why).
bool WriteFully(int fd, std::string_view text);
bool WriteFully(int fd, std::string_view text, const WriteCall& write);

}  // namespace Engine
