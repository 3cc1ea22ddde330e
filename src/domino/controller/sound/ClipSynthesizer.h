#pragma once

#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {
class AudioClipLibrary;
}

namespace VornTemplates::Domino::Controller {

// Makes the game's sounds at start-up, so the game ships no sound files: short effects for the
// table, the score, the menus and the match's end, and a quiet music loop.
class ClipSynthesizer {
public:
    static constexpr std::string_view kTileOnBoard = "TileOnBoard";  // a tile laid on the table
    static constexpr std::string_view kTileMatch = "TileMatch";      // a dragged tile finds a place
    static constexpr std::string_view kScoreFive = "ScoreFive";      // a small score
    static constexpr std::string_view kScoreTen = "ScoreTen";        // a score of 10 or more
    static constexpr std::string_view kDomino = "Domino";            // a hand emptied
    static constexpr std::string_view kRefill = "Refill";            // the tiles dealt
    static constexpr std::string_view kTakeTile = "TakeTile";        // a tile drawn from the boneyard
    static constexpr std::string_view kUIButton = "UIButton";        // a button tapped
    static constexpr std::string_view kScoreReachTarget = "ScoreReachTarget";  // points land on the score
    static constexpr std::string_view kPopupOpen = "PopupOpen";                // a panel or popup opens
    static constexpr std::string_view kWin = "Win";                            // the match won
    static constexpr std::string_view kLose = "Lose";                          // the match lost
    static constexpr std::string_view kMusicLoop = "MusicLoop";                // the background loop
    static constexpr std::string_view kCountdownTick = "CountdownTick";        // a second of the last ten

    // All of the above, made once per process and shared after that (the clips never change, so every
    // runtime may hold them). A second thread may make them ahead of the first use.
    static const std::vector<std::shared_ptr<const Engine::AudioClip>>& GameClips();
    // The same names and lengths without a sample, for runs that nobody hears (headless, recorded).
    static const std::vector<std::shared_ptr<const Engine::AudioClip>>& SilentGameClips();
    // Hands the game's sounds to a runtime's clip library; each is made when the library is first
    // searched for it, so a runtime that plays nothing pays nothing, and only measured while the
    // library's clips are not heard.
    static void RegisterInto(Engine::AudioClipLibrary& library);
    // Makes every clip on a thread of its own, the music last, so that a clip asked for later is
    // usually made already (until it is, the library calls it not ready). Without a spare thread the
    // returned future is empty and each clip is made when it is first asked for. The future waits for
    // the thread when it goes.
    static std::future<void> MakeAhead();
};

}  // namespace VornTemplates::Domino::Controller
