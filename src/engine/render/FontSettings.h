#pragma once

#include <string>

namespace Engine {

// Where the interface fonts are read from on the current runtime's machine; DejaVu Sans by default.
class FontSettings {
public:
    static const std::string& RegularPath();
    static void RegularPath(std::string path);
    static const std::string& BoldPath();
    static void BoldPath(std::string path);
};

}  // namespace Engine
