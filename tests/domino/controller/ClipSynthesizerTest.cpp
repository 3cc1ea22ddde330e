/*
 * Checks the synthesized clips by measuring their samples, not by comparing them with stored
 * recordings. The helpers reduce a clip to its loudest sample, the jump at its loop point, or its
 * likeness to another clip, and the tests hold those figures to limits. Effects and music have
 * separate limits because the music must loop and stay quieter. The last test compares the silent
 * set with the real one index by index, so both must keep the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "domino/controller/sound/ClipSynthesizer.h"

namespace {

using Engine::AudioClip;
using VornTemplates::Domino::Controller::ClipSynthesizer;

// Samples are widened to int before abs, so the lowest 16-bit value, -32768, gives 32768. An empty
// clip gives 0.
int Peak(const AudioClip& clip) {
    int peak = 0;
    for (auto sample : clip.Samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Largest jump between one frame and the next across the end of the clip and back to its start.
int SeamJump(const AudioClip& clip) {
    // Samples are interleaved in pairs, so the last frame's two values are compared with the first
    // frame's, channel by channel. The clip must hold at least one full frame.
    const auto& s = clip.Samples();
    return std::max(std::abs(s[s.size() - 2] - s[0]), std::abs(s[s.size() - 1] - s[1]));
}

// Normalised correlation of two clips over their common start: near 1 means they sound alike.
double Similarity(const AudioClip& a, const AudioClip& b) {
    const auto n = std::min(a.Samples().size(), b.Samples().size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = a.Samples()[i], y = b.Samples()[i];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    // Loudness cancels out: a clip against itself at double volume still gives 1. The absolute
    // value makes an inverted copy count as alike, and a silent clip gives 0 instead of dividing
    // by zero.
    return aa > 0 && bb > 0 ? std::abs(ab) / std::sqrt(aa * bb) : 0.0;
}

TEST(ClipSynthesizerTest, EveryGameSoundExistsOnceInTheDeviceFormat) {
    const std::string_view expected[] = {
        ClipSynthesizer::kTileOnBoard, ClipSynthesizer::kTileMatch,    ClipSynthesizer::kScoreFive,
        ClipSynthesizer::kScoreTen,    ClipSynthesizer::kDomino,       ClipSynthesizer::kRefill,
        ClipSynthesizer::kTakeTile,    ClipSynthesizer::kUIButton,     ClipSynthesizer::kScoreReachTarget,
        ClipSynthesizer::kPopupOpen,   ClipSynthesizer::kWin,          ClipSynthesizer::kLose,
        ClipSynthesizer::kMusicLoop,   ClipSynthesizer::kCountdownTick};
    std::set<std::string> names;
    for (const auto& clip : ClipSynthesizer::GameClips()) {
        // insert reports false for a name already in the set, which catches duplicates.
        EXPECT_TRUE(names.insert(clip->Name()).second) << clip->Name();
        EXPECT_EQ(clip->SampleRate(), AudioClip::kSampleRate);
        EXPECT_EQ(clip->Channels(), AudioClip::kChannels);
    }
    for (auto name : expected) {
        EXPECT_EQ(names.count(std::string(name)), 1u) << name;
    }
    // With every expected name found above, equal counts mean there is no extra clip either.
    EXPECT_EQ(names.size(), std::size(expected));
    // The same address twice shows that the list is shared between calls, not built anew for each.
    EXPECT_EQ(&ClipSynthesizer::GameClips(), &ClipSynthesizer::GameClips());
}

TEST(ClipSynthesizerTest, EffectsAreAudibleShortAndStartAndEndWithoutAClick) {
    for (const auto& clip : ClipSynthesizer::GameClips()) {
        if (clip->Name() == ClipSynthesizer::kMusicLoop) {
            continue;
        }
        SCOPED_TRACE(clip->Name());
        EXPECT_GE(clip->Length(), 0.03);
        EXPECT_LE(clip->Length(), 2.5);
        // A quarter of full scale, 8191, is the least peak that counts as audible here.
        EXPECT_GT(Peak(*clip), 32767 / 4);
        EXPECT_LT(Peak(*clip), 32767);  // headroom: never clipped
        const auto& s = clip->Samples();
        // The start may be up to ten times further from zero than the end, leaving room for a
        // sharp attack.
        EXPECT_LT(std::abs(s.front()), 1000);
        EXPECT_LT(std::abs(s.back()), 100);
    }
}

TEST(ClipSynthesizerTest, TheMusicIsASoftSeamlessLoopOfSeveralSeconds) {
    const auto& clips = ClipSynthesizer::GameClips();
    const auto music = std::find_if(clips.begin(), clips.end(), [](const auto& clip) {
        return clip->Name() == ClipSynthesizer::kMusicLoop;
    });
    // Stops the test here if the music is missing, as the lines below dereference the iterator.
    ASSERT_NE(music, clips.end());
    EXPECT_GE((*music)->Length(), 4.0);
    EXPECT_LE((*music)->Length(), 30.0);
    EXPECT_GT(Peak(**music), 32767 / 10);
    EXPECT_LT(Peak(**music), 32767 / 2);  // under the effects
    EXPECT_LT(SeamJump(**music), 400);
}

TEST(ClipSynthesizerTest, NoTwoSoundsAreTheSame) {
    const auto& clips = ClipSynthesizer::GameClips();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // Starting at i + 1 compares each pair once and no clip with itself: 14 clips make 91
        // pairs.
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            EXPECT_LT(Similarity(*clips[i], *clips[j]), 0.9) << clips[i]->Name() << " / " << clips[j]->Name();
        }
    }
}

}  // namespace

// Runs that nobody hears get the same clips by name and length, without computing a sample, so every
// voice ends when it would have.
TEST(ClipSynthesizerTest, SilentClipsHaveTheNamesAndLengthsOfTheRealOnesAndNoSamples) {
    const auto& real = ClipSynthesizer::GameClips();
    const auto& silent = ClipSynthesizer::SilentGameClips();
    // Must stop on a mismatch, since the loop indexes both lists by the size of one.
    ASSERT_EQ(silent.size(), real.size());
    for (std::size_t i = 0; i < real.size(); ++i) {
        SCOPED_TRACE(real[i]->Name());
        EXPECT_EQ(silent[i]->Name(), real[i]->Name());
        // The frame count has to be right even with no samples, so it can't be worked out from the
        // sample data.
        EXPECT_EQ(silent[i]->FrameCount(), real[i]->FrameCount());
        EXPECT_EQ(silent[i]->SampleRate(), real[i]->SampleRate());
        EXPECT_TRUE(silent[i]->Samples().empty());
    }
}
