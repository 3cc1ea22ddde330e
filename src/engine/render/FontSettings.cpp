#include "engine/render/FontSettings.h"

namespace Engine {
namespace {
std::string& Regular() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}
std::string& Bold() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return path;
}
}  // namespace

const std::string& FontSettings::RegularPath() {
    return Regular();
}
void FontSettings::RegularPath(std::string path) {
    Regular() = std::move(path);
}
const std::string& FontSettings::BoldPath() {
    return Bold();
}
void FontSettings::BoldPath(std::string path) {
    Bold() = std::move(path);
}

}  // namespace Engine
