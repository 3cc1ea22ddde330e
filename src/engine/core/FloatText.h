#pragma once

#include <string_view>

namespace Engine {

// Reads a whole text as a float the way std::from_chars does (no leading space or plus sign, a point
// for the decimals whatever the locale, "inf" and "nan" accepted); false, leaving `value` alone, when
// the text is not all one number or is out of range. The browser build's C++ library has no
// from_chars for floating point.
bool ParseFloat(std::string_view text, float& value);

}  // namespace Engine
