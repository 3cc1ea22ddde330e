#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "domino/model/match/Join.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/LineSettings.h"
#include "domino/model/match/MatchEvent.h"
#include "domino/model/match/Owner.h"
#include "domino/model/match/Pips.h"
#include "domino/model/match/Placement.h"
#include "domino/model/match/Refusal.h"
#include "domino/model/match/Rules.h"
#include "domino/model/match/SeenMove.h"
#include "domino/model/match/SeenTable.h"

namespace VornTemplates::Domino::Model {

// One match between two players under one set of rules (All Fives unless told otherwise), on plain values:
// the tile set, both hands, the boneyard, the line of play, the scores, whose turn it is and the end of a
// game and of the match. Tiles are named by their number in the set. Every operation checks its move and
// refuses one that the rules do not allow, saying why (a Verdict that reads as false, or an empty answer);
// each Check asks the same question without making the move. What happened is told as events.
class Match {
public:
    static constexpr int kHandSize = 7;
    static constexpr int kPointsPerBonusTile = 5;
    static constexpr std::int32_t kDefaultTarget = 100;

    explicit Match(std::vector<Pips> tileSet, std::int32_t pointsEndMatch = kDefaultTarget);
    // A match under `rules`, to `pointsEndMatch` or, without one, to the rules' own target.
    Match(std::vector<Pips> tileSet, const Rules& rules, std::optional<std::int32_t> pointsEndMatch = {});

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
    const Rules& GameRules() const { return _rules; }
    // The pips on the tiles of `owner`'s hand: what the rules without move points count at the end.
    std::int32_t PipsInHand(Owner owner) const;
    bool GameOver() const { return _gameOver; }
    // Won, or lost on time: nothing more is played until the next deal starts a new match.
    bool MatchOver() const { return _winner.has_value() || _timedOut; }
    bool TimedOut() const { return _timedOut; }
    std::optional<Owner> Winner() const { return _winner; }
    int Games() const { return _games; }
    int Moves() const { return _moves; }
    // Where `tile` lies in the line of play, or -1 while it is not laid.
    std::int32_t BoardPositionOf(std::int32_t tile) const;

    // The tile sizes and table limits the line of play is laid out with (see LineLayout).
    void SetLine(const LineSettings& line) { _line = line; }
    const LineSettings& Line() const { return _line; }
    // The score that wins the match is passed, not reached; it may change between deals.
    void SetTarget(std::int32_t pointsEndMatch) { _target = pointsEndMatch; }
    // Points given outside play (the cheats panel): no win is checked until the owner's next move, as
    // with any points.
    void AwardPoints(Owner owner, std::int32_t points) { AddPoints(owner, points); }
    // Both scores back to nothing: the end of a match, or leaving it.
    void ResetScores();

    // The rule book's answer for `tile` against the laid tile at `boardPosition`.
    Join JoinAt(std::int32_t tile, std::int32_t boardPosition) const;
    // Every place `tile` may join the line of play, in board order: the one opening place on an empty
    // board, nothing for a number outside the set. Whose hand holds the tile is not asked.
    std::vector<Placement> LegalJoins(std::int32_t tile) const;
    // An empty board takes any tile; otherwise some hand tile must join some laid tile.
    bool CanPlay(Owner owner) const;
    // `owner` may take a tile from the boneyard now.
    bool CanDraw(Owner owner) const { return CheckDraw(owner) == Refusal::None; }
    // The laid tiles that still have a free end, in board order.
    std::vector<LaidTile> OpenTiles() const;
    // The line of play as it stood when it held only its first `count` tiles (all of it for a larger
    // count): the screen shows a tile on the line only once it has arrived there, and what it shows of
    // the line (its open ends, its open tiles) must be the line it shows. A line given to ResumeGame
    // cannot be laid again: as far back as it reaches, its tiles are as they stand now.
    std::vector<LaidTile> LineAsOf(std::size_t count) const;
    // What the open ends of that line add up to as the player sees them: a lone tile shows both its
    // ends, whatever scoring makes of them.
    std::int32_t OpenEndsShown(std::size_t count) const;
    // What one tile left in the other hand adds to the bonus of an emptied hand: 5, or its pips where
    // the rules count pips (nothing for a number outside the set then).
    std::int32_t BonusWorth(std::int32_t tile) const;
    // The table as `side` may see it.
    SeenTable SeenBy(Owner side) const;
    // The points Play would give `owner` for this move as the rules count them (the open ends it leaves,
    // or what emptying the hand is worth); nothing for a move Play would refuse.
    std::int32_t PointsFor(Owner owner, std::int32_t tile, std::int32_t boardPosition) const;

    // Where `tile` would lie, turned as the line turns, once laid at `boardPosition` (the opening place
    // on an empty board); nothing where the rules would refuse that join. Whose hand holds the tile is
    // not asked.
    std::optional<LaidTile> WouldLay(std::int32_t tile, std::int32_t boardPosition) const;

    // What the open ends would add up to once `tile` is laid at `boardPosition` (the opening tile's
    // two ends on an empty board); the total as it stands for a move Play would refuse.
    std::int32_t OpenEndsAfter(Owner owner, std::int32_t tile, std::int32_t boardPosition) const;

    // Why Play, Draw or Block would be refused now; None when it would be taken.
    Refusal CheckPlay(Owner owner, std::int32_t tile, std::int32_t boardPosition) const;
    // Why `tile` could be laid nowhere now, as CheckPlay would say it for every place at once: None when
    // some place takes it (any tile opens an empty board).
    Refusal CheckPlayAnywhere(Owner owner, std::int32_t tile) const;
    // A draw of any tile when `tile` is -1.
    Refusal CheckDraw(Owner owner, std::int32_t tile = -1) const;
    Refusal CheckBlock() const;
    Refusal CheckPass(Owner owner) const;

    // `owner` lays `tile` from the hand against the laid tile at `boardPosition` (ignored for the
    // opening tile), where the line puts it and facing its final way: past the table's limits the line
    // turns, and the tile faces the way the turn takes it. Then, as at the table: an emptied hand ends the
    // game and scores as the rules say (All Fives: 5 for every tile in the other hand); otherwise the open
    // ends are scored as the rules say and the turn passes. Passing the target wins the match.
    Verdict Play(Owner owner, std::int32_t tile, std::int32_t boardPosition);
    // `owner` takes `tile` from the boneyard and keeps the turn; only while no hand tile can be laid, and
    // never where the rules forbid drawing.
    Verdict Draw(Owner owner, std::int32_t tile);
    // `tile` leaves `owner`'s hand outside play (a set position thins a hand): it is out of the game.
    bool TakeOut(Owner owner, std::int32_t tile);
    // The player to move has nothing to lay and nothing to draw: the game ends, without points unless
    // the rules count the hands (the one with fewer pips scores the other's pips; a tie scores nothing).
    Verdict Block();
    // Where the rules let a stuck player pass: `owner`, to move, can lay nothing and draw nothing and
    // gives the turn away. The second pass in a row blocks the game.
    Verdict Pass(Owner owner);
    // The match's countdown ran out: the match ends there, lost on time, with no winner.
    void EndOnTime();

    // What the table has learnt from `owner`'s draws and passes this game: bit n is set when no tile in
    // that hand carries n pips. A player draws or passes only when nothing fits, so every number by which
    // any tile would fit is missing from the hand; tiles drawn and kept since may carry numbers learnt
    // before.
    std::uint32_t KnownMissing(Owner owner) const;
    // What `owner`'s moves since its last draw suggest it does not hold: every tile, not laid since,
    // that would have scored more than the move it made then. A player who sees the points takes them,
    // so such a tile is probably not in that hand (not certainly: a player may miss them, or keep them).
    // The observer's own tiles are among them too; leaving those out is the observer's business.
    std::vector<std::int32_t> PassedOver(Owner owner) const;
    // `owner`'s moves since its last draw, oldest first (none while readings are off). Its hand at each
    // of them was the hand it holds now and the tiles it laid from then on.
    std::vector<SeenMove> MovesSinceDraw(Owner owner) const;
    // Whether the match keeps what the players' draws, passes and moves showed (on unless told): a
    // match played out only to look ahead does without, for speed.
    void KeepReadings(bool on) { _keepReadings = on; }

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
    // What emptying `owner`'s hand is worth when it leaves `board` on the table.
    std::int32_t OutPoints(Owner owner, std::span<const LaidTile> board) const;
    // The game ends on an emptied hand: the mover scores as the rules say.
    void EndOnEmptyHand(Owner owner, std::int32_t tile, std::int32_t boardPosition);
    void CheckWin(Owner owner);
    // Lays `tile` on `board` (a copy or the line itself) against boardPosition, as Play would; the
    // line turns at the table's edge when `follow`.
    void LayOn(std::vector<LaidTile>& board, std::int32_t tile, std::int32_t boardPosition,
               bool follow) const;
    // Refused while the game or the match is over, or when it is not `owner`'s turn.
    Refusal CheckMover(Owner owner) const;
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
    // One move kept for PassedOver: the open tiles it was made on and what it scored.
    struct MoveReading {
        std::vector<LaidTile> openBefore;
        std::int32_t points = 0;
        std::int32_t tile = -1;
        int openIndex = -1;
        // The tile numbers on the board before the move, and the size of the other hand.
        std::vector<std::int32_t> laid;
        int otherHandSize = 0;
    };
    std::vector<MoveReading>& MovesOf(Owner owner) { return _moveReadings[owner == Owner::Player1 ? 0 : 1]; }

    std::vector<Pips> _tileSet;
    Rules _rules;
    std::int32_t _target;
    LineSettings _line;
    int _passesInRow = 0;
    std::vector<std::int32_t> _player1Hand;
    std::vector<std::int32_t> _player2Hand;
    std::vector<std::int32_t> _boneyard;
    std::vector<LaidTile> _board;
    // Where each tile of the line joined it (a board position; -1 for the opening tile, kGivenTile for
    // a tile of a line given to ResumeGame): what LineAsOf lays again.
    static constexpr std::int32_t kGivenTile = -2;
    std::vector<std::int32_t> _joinedAt;
    std::int32_t _player1Score = 0;
    std::int32_t _player2Score = 0;
    Owner _turn = Owner::Player1;
    bool _gameOver = true;
    std::optional<Owner> _winner;
    bool _timedOut = false;
    int _games = 0;
    int _moves = 0;
    std::vector<MatchEvent> _events;
    std::array<DrawReading, 2> _readings{};
    std::array<std::vector<MoveReading>, 2> _moveReadings;
    bool _keepReadings = true;
};

}  // namespace VornTemplates::Domino::Model
