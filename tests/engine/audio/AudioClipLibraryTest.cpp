#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestFixture.h"

namespace {

using Engine::AudioClipLibrary;

class AudioClipLibraryTest : public EngineFixture {};

TEST_F(AudioClipLibraryTest, AProviderRunsOnceAtTheFirstSearchAndAClipAddedByHandWins) {
    AudioClipLibrary library;
    int made = 0;
    library.AddProvider([&made] {
        ++made;
        return std::vector{TestClips::Tone("Tick", 0.05, 1000.0), TestClips::Tone("Loop", 0.5, 200.0)};
    });
    EXPECT_EQ(made, 0) << "nothing is made before it is needed";
    ASSERT_NE(library.TryFind("Tick"), nullptr);
    EXPECT_EQ(library.All().size(), 2u);
    EXPECT_EQ(made, 1);

    const auto ownLoop = TestClips::Tone("Loop", 1.0, 300.0);
    library.Add(ownLoop);
    EXPECT_EQ(library.Find("Loop"), ownLoop);
    EXPECT_EQ(library.All().size(), 2u);
    EXPECT_EQ(made, 1);

    EXPECT_EQ(library.Find("Applause"), nullptr);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Audio clip not found: Applause"});
}

}  // namespace
