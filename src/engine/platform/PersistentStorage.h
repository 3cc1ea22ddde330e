#pragma once

namespace Engine {

// Makes what was just written to the data folder outlast the program. On the desktop the file system
// already does; in a browser the folder lives in memory and is copied to the page's persistent storage
// here, in the background.
class PersistentStorage {
public:
    // Called after every completed save.
    static void Flush();
};

}  // namespace Engine
