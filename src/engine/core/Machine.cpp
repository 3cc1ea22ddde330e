#include "engine/core/Machine.h"

#include "engine/core/Runtime.h"

namespace Engine {

// Defined here, where the runtime is known; the reachability's own deleter goes with its shared pointer.
Machine::Machine() = default;
Machine::~Machine() = default;

Machine* Machine::CurrentOrNull() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? &runtime->HostMachine() : nullptr;
}

Machine& Machine::Current() {
    return Runtime::Current().HostMachine();
}

}  // namespace Engine
