/*
 * Font paths live on the current machine; without one, reads fall back to built-in defaults, while
 * writes go to Machine::Current() with no such fallback.
 */
#include "engine/render/FontSettings.h"

#include "engine/core/Machine.h"

namespace Engine {
namespace {
// The strings are static because the getters return references, which would dangle if the defaults
// were built on each call.
const std::string& Default(bool bold) {
    static const std::string regular = Machine::kDefaultRegularFont;
    static const std::string boldFace = Machine::kDefaultBoldFont;
    return bold ? boldFace : regular;
}
}  // namespace

const std::string& FontSettings::RegularPath() {
    const Machine* machine = Machine::CurrentOrNull();
    return machine != nullptr ? machine->regularFontPath : Default(false);
}
void FontSettings::RegularPath(std::string path) {
    Machine::Current().regularFontPath = std::move(path);
}
const std::string& FontSettings::BoldPath() {
    const Machine* machine = Machine::CurrentOrNull();
    return machine != nullptr ? machine->boldFontPath : Default(true);
}
void FontSettings::BoldPath(std::string path) {
    Machine::Current().boldFontPath = std::move(path);
}

}  // namespace Engine
