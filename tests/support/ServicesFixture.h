#pragma once

#include <filesystem>

#include "support/GameFixture.h"

// A game fixture for the application services: the real file preference store in a temporary data
// folder of its own.
class ServicesFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // What a new launch of the game sees: a new runtime on the same machine (the world, the service
    // registry and the saved variables in memory gone with the old one), the preference store closed
    // as at a normal exit and read again from disk.
    void Relaunch();
    // The preference file's "MavoSav" text as it is on disk now, read beside the open store: what a
    // crash at this moment would leave.
    std::string StoredSaveString() const;

    void ReopenStore();

    std::filesystem::path dataDir;
    std::filesystem::path prefsFile;
};
