/*
 * Decides where a domino may join a laid one, applies the join to both tiles and adds up the open
 * ends. The joins live in constant tables, one list of sides per facing plus one for the spinner;
 * Walk reads them against the laid tile's side flags, and the row it picks becomes the Join.
 * Nothing is kept between calls: the state is in the LaidTile values, so Find must see the flags
 * that earlier Apply calls set. The totals read the same flags and the openValue that MarkSide
 * keeps.
 */
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

namespace {

// Which end of the played tile must show the board side's value.
enum class End : std::uint8_t { Up, Down };
enum class Need : std::uint8_t { Any, Yes, No };
// What a crosswise double on the board must show to tell which way its line runs.
enum class Crosswise : std::uint8_t { None, LeftFree, LeftSet, RightFree, RightSet };

// The fields keep the order of the rule tables below, which read the way the rules are told.
struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding)
    // Interact is the tile being played, board the one already laid.
    Need interactDouble;
    End end;
    Need boardDouble;
    Crosswise crosswise;
    // Copied into the Join but not compared, so rows may share a label, as the two [N] rows do.
    const char* label;
    JoinAnchor anchor;
    TileFacing facing;
    // Repeats the side its table is listed under. Apply sets it on the laid tile and Walk then
    // skips that side, which keeps a second tile from joining there.
    DirTileUsed boardUsed;
    // The side of the played tile that touches the laid one. Plain tiles get up or down; a double
    // can get left or right, which later tells which way its line runs.
    DirTileUsed interactUsed;
    JoinNote note;
};

// One side of the board tile: the flag that must be free, the value it shows and its cases in order.
struct Side {
    DirTileUsed side;
    std::span<const Case> cases;
};

// A, Y and N fill the two columns about doubles; C0 marks a row that ignores the left and right
// flags.
constexpr Need A = Need::Any;
constexpr Need Y = Need::Yes;
constexpr Need N = Need::No;
constexpr Crosswise C0 = Crosswise::None;
using enum JoinAnchor;

// The spinner lies crosswise at the origin: right of it, left of it, then the arms above and below.
constexpr Case kSpinnerUp[] = {
    {A, End::Up, A, C0, "[A-Equal]:", RightFlip, TileFacing::Left, DirTileUsed::upUsed, DirTileUsed::upUsed,
     JoinNote::Spinner},
    {A, End::Down, A, C0, "[B-Equal]:", RightFlip, TileFacing::Right, DirTileUsed::upUsed,
     DirTileUsed::downUsed, JoinNote::Spinner},
};
constexpr Case kSpinnerDown[] = {
    {A, End::Up, A, C0, "[C-Equal - Double ]:", LeftFlip, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::upUsed, JoinNote::Spinner},
    {A, End::Down, A, C0, "[D-Equal]:", LeftFlip, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::downUsed, JoinNote::Spinner},
};
constexpr Case kSpinnerRight[] = {
    {A, End::Up, A, C0, "[E-Equal]:", Up, TileFacing::Down, DirTileUsed::rightUsed, DirTileUsed::upUsed,
     JoinNote::Spinner},
    {A, End::Down, A, C0, "[F-Equal]:", Up, TileFacing::Up, DirTileUsed::rightUsed, DirTileUsed::downUsed,
     JoinNote::Spinner},
};
constexpr Case kSpinnerLeft[] = {
    {A, End::Up, A, C0, "[G-Equal]:", Down, TileFacing::Up, DirTileUsed::leftUsed, DirTileUsed::upUsed,
     JoinNote::Spinner},
    {A, End::Down, A, C0, "[H-Equal]:", Down, TileFacing::Down, DirTileUsed::leftUsed, DirTileUsed::downUsed,
     JoinNote::Spinner},
};
// All four sides of a double show the same number, so this order alone decides where a fitting
// tile goes. On a 5|5 with no side taken, 5|3 gets the up side; the next fitting tile gets down,
// then right, then left.
constexpr Side kSpinner[] = {{DirTileUsed::upUsed, kSpinnerUp},
                             {DirTileUsed::downUsed, kSpinnerDown},
                             {DirTileUsed::rightUsed, kSpinnerRight},
                             {DirTileUsed::leftUsed, kSpinnerLeft}};

// Facing Down: the board tile's up end points down the screen.
constexpr Case kDownUp[] = {
    {N, End::Up, A, C0, "[J] -> Board T :", Down, TileFacing::Up, DirTileUsed::upUsed, DirTileUsed::upUsed,
     JoinNote::None},
    {N, End::Down, A, C0, "[I] -> Board T :", Down, TileFacing::Down, DirTileUsed::upUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {Y, End::Up, A, C0, "[InteractEqual A] -> Board T :", DownForEqual, TileFacing::Right,
     DirTileUsed::upUsed, DirTileUsed::leftUsed, JoinNote::None},
};
// A played double needs one row per side: its ends are equal, so testing one settles both. It gets
// the right flag here and the left flag in kDownUp, which the crosswise rows of kRightDown read
// when the line goes on.
constexpr Case kDownDown[] = {
    {N, End::Up, A, C0, "[K] -> Board T :", Up, TileFacing::Down, DirTileUsed::downUsed, DirTileUsed::upUsed,
     JoinNote::None},
    {N, End::Down, A, C0, "[L] -> Board T :", Up, TileFacing::Up, DirTileUsed::downUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {Y, End::Up, A, C0, "[InteractEqual B] -> Board T :", UpForEqual, TileFacing::Right,
     DirTileUsed::downUsed, DirTileUsed::rightUsed, JoinNote::None},
};
constexpr Side kFacingDown[] = {{DirTileUsed::upUsed, kDownUp}, {DirTileUsed::downUsed, kDownDown}};

// Facing Up. A double on the board here lies crosswise in a horizontal line, so plain tiles leave it
// sideways at the crosswise distance.
constexpr Case kUpUp[] = {
    {N, End::Down, N, C0, "[M - Normal] -> Board T :", Up, TileFacing::Up, DirTileUsed::upUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {N, End::Down, Y, C0, "[M - Double] -> Board T :", RightFlip, TileFacing::Right, DirTileUsed::upUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {N, End::Up, N, C0, "[N] -> Board T :", Up, TileFacing::Down, DirTileUsed::upUsed, DirTileUsed::upUsed,
     JoinNote::None},
    {N, End::Up, Y, C0, "[N] -> Board T :", RightFlip, TileFacing::Left, DirTileUsed::upUsed,
     DirTileUsed::upUsed, JoinNote::None},
    {Y, End::Down, A, C0, "[InteractEqual C] -> Board T :", UpForEqual, TileFacing::Right,
     DirTileUsed::upUsed, DirTileUsed::rightUsed, JoinNote::None},
};
// The N and Y rows on the laid tile exclude each other. 1|3 joins a plain 6|3 at Down, but a 3|3
// whose up side is taken at LeftFlip, facing Left.
constexpr Case kUpDown[] = {
    {N, End::Down, N, C0, "[O] -> Board T :", Down, TileFacing::Down, DirTileUsed::downUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {N, End::Down, Y, C0, "[O] -> Board T :", LeftFlip, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {N, End::Up, N, C0, "[P] -> Board T :", Down, TileFacing::Up, DirTileUsed::downUsed, DirTileUsed::upUsed,
     JoinNote::None},
    {N, End::Up, Y, C0, "[P] -> Board T :", LeftFlip, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::upUsed, JoinNote::None},
    {Y, End::Down, A, C0, "[InteractEqual D] -> Board T :", DownForEqual, TileFacing::Right,
     DirTileUsed::downUsed, DirTileUsed::leftUsed, JoinNote::None},
};
// Up comes first, so an opening double that is not the spinner gets its first neighbour on the
// right and its second on the left.
constexpr Side kFacingUp[] = {{DirTileUsed::upUsed, kUpUp}, {DirTileUsed::downUsed, kUpDown}};

// Facing Left: the up end points to the left.
constexpr Case kLeftUp[] = {
    {N, End::Up, A, C0, "[F] -> Board T :", Left, TileFacing::Right, DirTileUsed::upUsed, DirTileUsed::upUsed,
     JoinNote::None},
    {N, End::Down, A, C0, "[E] -> Board T :", Left, TileFacing::Left, DirTileUsed::upUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {Y, End::Up, A, C0, "[InteractEqual X] -> Board T :", LeftFlip, TileFacing::Up, DirTileUsed::upUsed,
     DirTileUsed::upUsed, JoinNote::None},
};
// A double played here faces Up with its down side taken, so its next neighbour falls to the rows
// of kUpUp and the line runs on to the right.
constexpr Case kLeftDown[] = {
    {N, End::Up, A, C0, "[H] -> Board T :", Right, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::upUsed, JoinNote::None},
    {N, End::Down, A, C0, "[G] -> Board T :", Right, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {Y, End::Up, A, C0, "[InteractEqual LÑK] -> Board T :", RightFlip, TileFacing::Up, DirTileUsed::downUsed,
     DirTileUsed::downUsed, JoinNote::MatchValue},
};
constexpr Side kFacingLeft[] = {{DirTileUsed::upUsed, kLeftUp}, {DirTileUsed::downUsed, kLeftDown}};

// Facing Right: the down side comes first. A double here stands crosswise in a vertical line; the one
// side flag it carries tells from where it was reached, and its line goes on the other way.
constexpr Case kRightDown[] = {
    {N, End::Up, N, C0, "[A] -> Board T :", Left, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::upUsed, JoinNote::None},
    {N, End::Up, Y, Crosswise::LeftFree, "[A] -> Board T :", UpForEqual, TileFacing::Down,
     DirTileUsed::downUsed, DirTileUsed::upUsed, JoinNote::None},
    {N, End::Up, Y, Crosswise::LeftSet, "[A] -> Board T :", DownForEqual, TileFacing::Up,
     DirTileUsed::downUsed, DirTileUsed::upUsed, JoinNote::None},
    {N, End::Down, N, C0, "[B] -> Board T :", Left, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {N, End::Down, Y, Crosswise::RightSet, "[B] -> Board T :", UpForEqual, TileFacing::Up,
     DirTileUsed::downUsed, DirTileUsed::downUsed, JoinNote::None},
    {N, End::Down, Y, Crosswise::RightFree, "[B] -> Board T :", DownForEqual, TileFacing::Down,
     DirTileUsed::downUsed, DirTileUsed::downUsed, JoinNote::None},
    {Y, End::Up, A, C0, "[InteractEqual 5345435] -> Board T :", LeftFlip, TileFacing::Up,
     DirTileUsed::downUsed, DirTileUsed::upUsed, JoinNote::None},
};
// Both plain rows want a plain laid tile, so a double facing Right takes plain tiles through its
// down side only. IsOpen depends on this.
constexpr Case kRightUp[] = {
    {Y, End::Up, A, C0, "[InteractEqual ASD] -> Board T :", RightFlip, TileFacing::Up, DirTileUsed::upUsed,
     DirTileUsed::downUsed, JoinNote::None},
    {N, End::Up, N, C0, "[D] -> Board T :", Right, TileFacing::Left, DirTileUsed::upUsed, DirTileUsed::upUsed,
     JoinNote::None},
    {N, End::Down, N, C0, "[C] -> Board T :", Right, TileFacing::Right, DirTileUsed::upUsed,
     DirTileUsed::downUsed, JoinNote::None},
};
// Example: 3|3 laid on the up side of a 3|5 facing Down carries the left flag. 3|1 then fails the
// LeftFree row and takes LeftSet, so it goes on downwards, facing Up.
constexpr Side kFacingRight[] = {{DirTileUsed::downUsed, kRightDown}, {DirTileUsed::upUsed, kRightUp}};

// Yes passes on true and No on false; comparing the two bools covers both.
bool Holds(Need need, bool value) {
    return need == Need::Any || (need == Need::Yes) == value;
}

bool Holds(Crosswise crosswise, const DominoUsesModel& uses) {
    switch (crosswise) {
        case Crosswise::None:
            return true;
        case Crosswise::LeftFree:
            return !uses.LeftUsed();
        case Crosswise::LeftSet:
            return uses.LeftUsed();
        case Crosswise::RightFree:
            return !uses.RightUsed();
        case Crosswise::RightSet:
            return uses.RightUsed();
    }
    return false;
}

// Walks the sides in order; the first free side with a matching case decides.
Join Walk(std::span<const Side> sides, Pips interact, const LaidTile& board) {
    const bool interactDouble = interact.IsDouble();
    const bool boardDouble = board.pips.IsDouble();
    for (const Side& side : sides) {
        if (board.uses.Used(side.side)) {
            continue;
        }
        // Right and left occur only in the spinner's table and read the up pips, which on a double
        // equal the down pips.
        const std::int32_t v = side.side == DirTileUsed::downUsed ? board.pips.down : board.pips.up;
        for (const Case& c : side.cases) {
            const std::int32_t end = c.end == End::Up ? interact.up : interact.down;
            if (end != v || !Holds(c.interactDouble, interactDouble) || !Holds(c.boardDouble, boardDouble) ||
                !Holds(c.crosswise, board.uses)) {
                continue;
            }
            // Example: 4|1 against a 6|4 facing Down with no side taken. Neither end equals the up
            // 6; then the down 4 meets the played up end in row [K], giving anchor Up and facing
            // Down, with v = 4.
            return {true, c.facing, c.boardUsed, c.interactUsed, c.anchor, c.label, c.note, v};
        }
    }
    return {};
}

}  // namespace

Join RuleBook::Find(Pips interact, const LaidTile& board) {
    // This changes only the cost, not the answer: each row needs a played end equal to one of the
    // laid tile's two numbers.
    if (!SharesANumber(interact, board)) {
        return {};
    }
    // Both tests are needed: a plain tile that carries the spinner mark still follows its facing.
    return board.spinner && board.pips.IsDouble() ? FindOnSpinner(interact, board)
                                                  : FindByFacing(interact, board);
}

Join RuleBook::FindOnSpinner(Pips interact, const LaidTile& board) {
    return Walk(kSpinner, interact, board);
}

Join RuleBook::FindByFacing(Pips interact, const LaidTile& board) {
    switch (board.facing) {
        case TileFacing::Down:
            return Walk(kFacingDown, interact, board);
        case TileFacing::Up:
            return Walk(kFacingUp, interact, board);
        case TileFacing::Left:
            return Walk(kFacingLeft, interact, board);
        case TileFacing::Right:
            return Walk(kFacingRight, interact, board);
    }
    return {};
}

// The join must come from Find on these same two tiles, with no flag changed since: nothing here
// checks that it was found or that its side is still free.
void RuleBook::Apply(const Join& join, LaidTile& played, LaidTile& board) {
    played.facing = join.facing;
    MarkSide(played, join.interactUsed);
    // The flags give no answer for a plain tile with neither or both ends covered; only then do
    // the values decide.
    if (!OpenEndFromUses(played.pips, played.uses).has_value()) {
        played.openValue = OpenEndFromValues(played.pips, board.pips, played.openValue);
    }
    MarkSide(board, join.boardUsed);
}

// Passing the tile as its own board makes the up ends equal, so the down end is the result: 6|4
// offers 4. No flag is set, which leaves both ends free for Walk.
void RuleBook::ApplyOpening(LaidTile& played) {
    played.facing = TileFacing::Up;
    played.openValue = OpenEndFromValues(played.pips, played.pips, played.openValue);
}

void RuleBook::MarkSide(LaidTile& tile, DirTileUsed side) {
    tile.uses.SetUse(side);
    // With both ends covered the tile is closed; it keeps the end its last neighbour left open.
    if (const std::optional<std::int32_t> open = OpenEndFromUses(tile.pips, tile.uses)) {
        // Example: 6|4 with its up side taken offers 4. Once down is taken too, the 4 stays, so a
        // closed tile still holds a number and must be kept out of sums by IsOpen.
        tile.openValue = *open;
    }
}

std::optional<std::int32_t> RuleBook::OpenEndFromUses(Pips pips, const DominoUsesModel& uses) {
    const bool up = uses.UpUsed();
    const bool down = uses.DownUsed();
    if (pips.IsDouble()) {
        // Unlike a plain tile, a double keeps giving its number however many sides are taken.
        if (up || down || uses.RightUsed() || uses.LeftUsed()) {
            return pips.up;
        }
        return std::nullopt;
    }
    // Equal flags mean neither end or both ends are covered, and neither case leaves a single open
    // end to name.
    if (up == down) {
        return std::nullopt;
    }
    return up ? pips.down : pips.up;
}

std::int32_t RuleBook::OpenEndFromValues(Pips played, Pips board, std::int32_t previous) {
    // The up end is tested first, so if both played ends match, the down end is reported as open.
    // Example: 4|1 on 6|4 leaves 1.
    if (board.down == played.up || board.up == played.up) {
        return played.down;
    }
    if (board.down == played.down || board.up == played.down) {
        return played.up;
    }
    return previous;
}

bool RuleBook::IsOpen(const LaidTile& tile) {
    const DominoUsesModel& uses = tile.uses;
    if (!tile.pips.IsDouble()) {
        return !(uses.UpUsed() && uses.DownUsed());
    }
    // The spinner closes only when all four sides are taken.
    if (tile.spinner) {
        return !uses.AllUsed();
    }
    // The down side is needed to close any other double. One facing Up takes its neighbours on up
    // and down; one facing Right is reached on left or right and goes on through down.
    return !(uses.DownUsed() && (uses.UpUsed() || uses.LeftUsed() || uses.RightUsed()));
}

// Example: a 5|5 with up and down taken gives 10 for its two arms; with no side taken it gives 20.
std::int32_t RuleBook::SpinnerFreeSum(Pips pips, const DominoUsesModel& uses) {
    std::int32_t sum = 0;
    if (!uses.DownUsed()) {
        sum += pips.down;
    }
    if (!uses.UpUsed()) {
        sum += pips.up;
    }
    if (!uses.RightUsed()) {
        sum += pips.up;
    }
    if (!uses.LeftUsed()) {
        sum += pips.up;
    }
    return sum;
}

std::int32_t RuleBook::OpenEndTotal(std::span<const LaidTile> board) {
    return Total(board, true);
}

std::int32_t RuleBook::OpenTilesTotal(std::span<const LaidTile> open) {
    // IsOpen is not asked here, so a closed tile in the list would add the number it last held.
    return Total(open, false);
}

std::int32_t RuleBook::EndsTotal(std::span<const LaidTile> board) {
    // A lone 6|3 gives 9 here but 0 from OpenEndTotal.
    return Total(board, true, false);
}

std::int32_t RuleBook::Total(std::span<const LaidTile> tiles, bool onlyOpen, bool loneOnlyFives) {
    int openCount = 0;
    const LaidTile* lone = nullptr;
    std::int32_t sum = 0;
    for (const LaidTile& tile : tiles) {
        if (onlyOpen && !IsOpen(tile)) {
            continue;
        }
        ++openCount;
        // Holds the last open tile seen and is read only when the count is exactly one.
        lone = &tile;
        sum += tile.spinner ? SpinnerFreeSum(tile.pips, tile.uses) : tile.openValue;
    }
    if (openCount == 0) {
        return 0;
    }
    // The lone first tile counts both of its ends, but only when that makes a multiple of 5.
    if (openCount == 1) {
        // The sum is dropped here because openValue covers one end only: an opening 6|4 holds 4
        // but counts 10. A lone spinner counts its two halves too, not its free sides.
        const std::int32_t total = lone->pips.Total();
        return !loneOnlyFives || total % 5 == 0 ? total : 0;
    }
    return sum;
}

std::int32_t RuleBook::MovePoints(std::int32_t total) {
    // The lower bound matters for negative totals, since -5 % 5 is also 0. A total of 15 scores
    // 15, while 16 scores nothing.
    return total >= 1 && total % 5 == 0 ? total : 0;
}

}  // namespace VornTemplates::Domino::Model
