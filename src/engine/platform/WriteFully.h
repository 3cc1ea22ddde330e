#pragma once

#include <string_view>

namespace Engine {

// Writes all of `text` to the open file `fd`, going on after short writes and interruptions. False when
// the system refused part of it (errno says why).
bool WriteFully(int fd, std::string_view text);

}  // namespace Engine
