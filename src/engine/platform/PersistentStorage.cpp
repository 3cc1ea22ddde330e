#include "engine/platform/PersistentStorage.h"

namespace Engine {

// The desktop's saves are on disk once they are synced; nothing more to do.
void PersistentStorage::Flush() {}

}  // namespace Engine
