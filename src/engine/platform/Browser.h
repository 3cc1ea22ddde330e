#pragma once

#include <string>

#include "engine/core/Machine.h"

namespace Engine {

// Opens pages in the system browser. Only plain https:// addresses (WebAddress::IsHttps) are ever
// handed on; anything else is refused with one log line, so a setting or a link can never start a
// program, open a local file or run a script.
class Browser {
public:
    using Opener = Machine::PageOpener;

    // True when the address was handed to the browser.
    static bool Open(const std::string& address);

    // What actually opens the page on the current runtime's machine: SDL's URL opener when empty;
    // tests put a recorder here.
    static void InstallOpener(Opener opener);
};

}  // namespace Engine
