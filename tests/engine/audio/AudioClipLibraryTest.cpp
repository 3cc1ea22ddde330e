/*
 * Checks how a clip library serves clips from a provider that returns a batch, from named
 * providers that make one clip each, and from clips added by hand. Providers run when a search
 * needs them and their result is kept, while a clip added by hand takes the place of a provided
 * one of the same name. Whether the library is audible decides if a named provider makes samples
 * or only a length, and counters show how often each one ran.
 */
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
    // The search for Tick ran the whole batch, so Loop is here too without a second run.
    EXPECT_EQ(library.All().size(), 2u);
    EXPECT_EQ(made, 1);

    const auto ownLoop = TestClips::Tone("Loop", 1.0, 300.0);
    // The name is already taken by a provided clip: this one replaces it, and the count stays at
    // two.
    library.Add(ownLoop);
    EXPECT_EQ(library.Find("Loop"), ownLoop);
    EXPECT_EQ(library.All().size(), 2u);
    EXPECT_EQ(made, 1);

    EXPECT_EQ(library.Find("Applause"), nullptr);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Audio clip not found: Applause"});
}

// A named provider that counts what it is asked to make and says it is ready only when told.
struct CountingProvider {
    int heard = 0;
    int silent = 0;
    bool ready = true;

    // The lambdas keep `this`, so the object must stay where it is for as long as the library may
    // call them; the name is copied.
    AudioClipLibrary::NamedProvider For(std::string name) {
        return {.name = name,
                .make =
                    [this, name](bool audible) {
                        // The conditional gives the counter itself, not a copy, so the increment
                        // lands on the chosen field.
                        ++(audible ? heard : silent);
                        return audible ? TestClips::Tone(name, 0.05, 440.0)
                                       : Engine::AudioClip::LengthOnly(name, 2205);
                    },
                .ready = [this](bool audible) { return !audible || ready; }};
    }
};

TEST_F(AudioClipLibraryTest, ANamedProviderMakesOnlyTheClipSearchedForOnceForEachWayOfBeingHeard) {
    AudioClipLibrary library;
    CountingProvider tick;
    CountingProvider loop;
    library.AddProvider(tick.For("Tick"));
    library.AddProvider(loop.For("Loop"));
    // The library starts out not audible, so these searches count as silent.
    ASSERT_NE(library.TryFind("Tick"), nullptr);
    ASSERT_NE(library.TryFind("Tick"), nullptr);
    EXPECT_EQ(tick.silent, 1) << "made once";
    EXPECT_EQ(loop.silent + loop.heard, 0) << "a clip nobody asked for costs nothing";

    library.Audible(true);
    EXPECT_TRUE(library.TryFind("Tick")->Samples().size() > 0) << "made again with samples once heard";
    EXPECT_EQ(tick.heard, 1);
    // All() needs Loop as well, though nobody searched for it by name, so it is made here, with
    // samples.
    EXPECT_EQ(library.All().size(), 2u);
    EXPECT_EQ(loop.heard, 1);

    const auto ownTick = TestClips::Tone("Tick", 1.0, 300.0);
    library.Add(ownTick);
    library.Audible(false);
    EXPECT_EQ(library.Find("Tick"), ownTick) << "a clip added by hand is never replaced by a provided one";
    EXPECT_EQ(tick.silent, 1);
}

TEST_F(AudioClipLibraryTest, AClipIsReadyUnlessItsProviderWouldMakeTheSearchWait) {
    AudioClipLibrary library;
    library.Audible(true);
    CountingProvider music;
    music.ready = false;
    library.AddProvider(music.For("Music"));
    library.Add(TestClips::Tone("Tick", 0.05, 1000.0));
    EXPECT_FALSE(library.Ready("Music"));
    EXPECT_TRUE(library.Ready("Tick"));
    EXPECT_TRUE(library.Ready("Unknown")) << "a search for it returns at once";
    EXPECT_EQ(music.heard, 0) << "asking whether it is ready makes nothing";
    music.ready = true;
    EXPECT_TRUE(library.Ready("Music"));
    // With audible false the provider's answer is true even while its flag is false.
    library.Audible(false);
    music.ready = false;
    EXPECT_TRUE(library.Ready("Music")) << "a clip nobody hears never waits";
}

}  // namespace
