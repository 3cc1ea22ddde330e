#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "domino/model/Owner.h"
#include "domino/model/match/Join.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/MatchEvent.h"
#include "domino/model/match/Pips.h"

namespace VornTemplates::Domino::Model {

// One match of All Fives between two players, on plain values: the tile set, both hands, the
// boneyard, the line of play, the scores, whose turn it is and the end of a game and of the match.
// Tiles are named by their number in the set. Every operation checks its move and refuses one that the
// rules do not allow (returning false or an empty answer); what happened is told as events.
class Match {
public:
    static constexpr int kHandSize = 7;
    static constexpr int kPointsPerBonusTile = 5;
    static constexpr std::int32_t kDefaultTarget = 100;

    explicit Match(std::vector<Pips> tileSet, std::int32_t pointsEndMatch = kDefaultTarget);

    // Shuffled order of the tile numbers: the first seven go to Player1, the ninth to fifteenth to
    // Player2, the eighth and everything after the fifteenth to the boneyard. Player1 opens. Scores
    // carry over from the last game unless the match is over, in which case a new match begins.
    bool Deal(std::span<const std::int32_t> order);
    // A game from exactly these hands and this boneyard (drawn from the front), as the screen dealt them
    // or a set position needs them; a tile named nowhere stays out of the game. Every tile at most once.
    // Player1 opens; scores carry over as with Deal.
    bool DealHands(std::span<const std::int32_t> player1, std::span<const std::int32_t> player2,
                   std::span<const std::int32_t> boneyard);

    const std::vector<Pips>& TileSet() const { return _tileSet; }
    Pips PipsOf(std::int32_t tile) const { return _tileSet[static_cast<std::size_t>(tile)]; }
    const std::vector<std::int32_t>& Hand(Owner owner) const;
    const std::vector<std::int32_t>& Boneyard() const { return _boneyard; }
    const std::vector<LaidTile>& Board() const { return _board; }
    Owner Turn() const { return _turn; }
    std::int32_t Score(Owner owner) const;
    std::int32_t Target() const { return _target; }
    bool GameOver() const { return _gameOver; }
    bool MatchOver() const { return _winner.has_value(); }
    std::optional<Owner> Winner() const { return _winner; }
    int Games() const { return _games; }
    int Moves() const { return _moves; }
    // Where `tile` lies in the line of play, or -1 while it is not laid.
    std::int32_t BoardPositionOf(std::int32_t tile) const;

    // The score that wins the match is passed, not reached; it may change between deals.
    void SetTarget(std::int32_t pointsEndMatch) { _target = pointsEndMatch; }
    // Points given outside play (the cheats panel): no win is checked until the owner's next move, as
    // with any points.
    void AwardPoints(Owner owner, std::int32_t points) { AddPoints(owner, points); }
    // Both scores back to nothing: the end of a match, or leaving it.
    void ResetScores();

    // The rule book's answer for `tile` against the laid tile at `boardPosition`.
    Join JoinAt(std::int32_t tile, std::int32_t boardPosition) const;
    // An empty board takes any tile; otherwise some hand tile must join some laid tile.
    bool CanPlay(Owner owner) const;
    // The laid tiles that still have a free end, in board order.
    std::vector<LaidTile> OpenTiles() const;

    // `owner` lays `tile` from the hand against the laid tile at `boardPosition` (ignored for the
    // opening tile). Then, as at the table: an emptied hand scores the bonus of 5 for every tile in the
    // other hand and ends the game; otherwise the open ends are scored and the turn passes. Passing the
    // target wins the match.
    bool Play(Owner owner, std::int32_t tile, std::int32_t boardPosition);
    // The line bends where the table ends: the screen turns a laid tile to follow it, and the way a laid
    // tile faces decides which rules it offers from then on. False for a tile not on the board.
    bool Turn(std::int32_t tile, TileFacing facing);
    // `owner` takes `tile` from the boneyard and keeps the turn.
    bool Draw(Owner owner, std::int32_t tile);
    // `tile` leaves `owner`'s hand outside play (a set position thins a hand): it is out of the game.
    bool TakeOut(Owner owner, std::int32_t tile);
    // The player to move found nothing to lay and nothing to draw: the game ends without points.
    bool Block();

    // What the table has learnt from `owner`'s draws this game: bit n is set when no tile in that hand
    // carries n pips. A player draws only when nothing fits, so every number that any tile would fit
    // by is missing from the hand; tiles drawn and kept since may carry numbers learnt before.
    std::uint32_t KnownMissing(Owner owner) const;

    // A game already under way, as a player pictures it to think ahead: this line of play (laid tiles
    // with their sides taken), these hands and boneyard, these scores, `toMove` to move. Every tile at
    // most once; nothing is learnt of the hands yet.
    bool ResumeGame(std::span<const LaidTile> board, std::span<const std::int32_t> player1,
                    std::span<const std::int32_t> player2, std::span<const std::int32_t> boneyard,
                    Owner toMove, std::int32_t player1Score, std::int32_t player2Score);

    const std::vector<MatchEvent>& Events() const { return _events; }
    void ClearEvents() { _events.clear(); }

private:
    std::vector<std::int32_t>& HandOf(Owner owner);
    bool InHand(Owner owner, std::int32_t tile) const;
    bool IsTile(std::int32_t tile) const;
    // The start of a game once the hands are in place.
    void BeginGame();
    void Emit(MatchEventKind kind, Owner who, std::int32_t tile = -1, std::int32_t boardPosition = -1,
              std::int32_t points = 0);
    void AddPoints(Owner owner, std::int32_t points);
    void EndTurn(Owner mover);
    // The numbers by which every tile of this set that carries them would join the board now.
    std::uint32_t NumbersThatFit() const;
    void NoteDraw(Owner owner);
    void NoteTurnEnd(Owner owner);

    // What each player's draws showed (see KnownMissing): index 0 for Player1.
    struct DrawReading {
        std::uint32_t missing = 0;
        // Numbers learnt at the first draw of the current turn, and how many tiles were drawn in it.
        std::uint32_t thisTurn = 0;
        int drawsThisTurn = 0;
    };
    DrawReading& ReadingOf(Owner owner);

    std::vector<Pips> _tileSet;
    std::int32_t _target;
    std::vector<std::int32_t> _player1Hand;
    std::vector<std::int32_t> _player2Hand;
    std::vector<std::int32_t> _boneyard;
    std::vector<LaidTile> _board;
    std::int32_t _player1Score = 0;
    std::int32_t _player2Score = 0;
    Owner _turn = Owner::Player1;
    bool _gameOver = true;
    std::optional<Owner> _winner;
    int _games = 0;
    int _moves = 0;
    std::vector<MatchEvent> _events;
    DrawReading _readings[2];
};

}  // namespace VornTemplates::Domino::Model
