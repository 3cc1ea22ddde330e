#pragma once

#include <filesystem>

#include "support/GameFixture.h"

// A game fixture for the application services: the real file preference store in a temporary data
// folder of its own, and the save store's memory cleared, as at the start of a process.
class ServicesFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // What a new launch of the game sees: the world and the service registry gone, the preference store
    // closed as at a normal exit and read again from disk, the save store's memory forgotten.
    void Relaunch();
    // The preference file's "MavoSav" text as it is on disk now, read beside the open store: what a
    // crash at this moment would leave.
    std::string StoredSaveString() const;

    void ReopenStore();

    std::filesystem::path dataDir;
    std::filesystem::path prefsFile;
};
