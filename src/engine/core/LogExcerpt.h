#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Text from outside (a file, an answer) made fit for one log line: at most `maximumCharacters` of it,
// every byte that is not printable ASCII (and '\') written as \xNN, and the full length said after
// "..." when it was cut.
std::string LogExcerpt(std::string_view text, std::size_t maximumCharacters);

}  // namespace Engine
