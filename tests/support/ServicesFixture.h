#pragma once

#include <filesystem>

#include "support/EngineFixture.h"

// An engine fixture for the application services: the real file preference store in a temporary data
// folder of its own, and the save store's memory cleared, as at the start of a process.
class ServicesFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // What a new launch of the game sees: the preference store closed as at a normal exit, the file read
    // again from disk and the save store's memory forgotten.
    void Relaunch();
    // The preference file's "MavoSav" text as it is on disk now, read beside the open store: what a
    // crash at this moment would leave.
    std::string StoredSaveString() const;

    std::filesystem::path dataDir;
    std::filesystem::path prefsFile;
};
