#pragma once

#include <optional>
#include <string>

namespace Engine {

// Whether a font file can draw the interface's words. A window whose font cannot be opened shows no
// text at all (a dialog of blank buttons that cannot be told apart), so the app asks before it shows
// anything and stops with one message instead.
class FontCheck {
public:
    // Nothing when `path` opens as a font and draws a sample of letters; else why not ("file not found",
    // "is a directory, not a file", "is not a font the text library can open: ...").
    static std::optional<std::string> Problem(const std::string& path);
};

}  // namespace Engine
