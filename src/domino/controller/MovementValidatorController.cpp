#include "domino/controller/MovementValidatorController.h"

#include <cstdint>
#include <span>
#include <string>

#include "domino/controller/interfaces/ITileCollection.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/Debug.h"

namespace VornTemplates::Domino::Controller {

namespace {

using Model::DirTileUsed;
using Model::TileFacing;

enum class Anchor : std::uint8_t { Right, RightFlip, Left, LeftFlip, Up, Down, UpForEqual, DownForEqual };
// Which end of the played tile must show the board side's value.
enum class End : std::uint8_t { Up, Down };
enum class Need : std::uint8_t { Any, Yes, No };
// What a crosswise double on the board must show to tell which way its line runs.
enum class Crosswise : std::uint8_t { None, LeftFree, LeftSet, RightFree, RightSet };
enum class Note : std::uint8_t { None, Spinner, MatchValue };

struct Case {
    Need interactDouble;
    End end;
    Need boardDouble;
    Crosswise crosswise;
    const char* label;
    Anchor anchor;
    TileFacing facing;
    DirTileUsed boardUsed;
    DirTileUsed interactUsed;
    Note note;
};

// One side of the board tile: the flag that must be free, the value it shows and its cases in order.
struct Side {
    DirTileUsed side;
    std::span<const Case> cases;
};

constexpr Need A = Need::Any;
constexpr Need Y = Need::Yes;
constexpr Need N = Need::No;
constexpr Crosswise C0 = Crosswise::None;

// The spinner lies crosswise at the origin: right of it, left of it, then the arms above and below.
constexpr Case kSpinnerUp[] = {
    {A, End::Up, A, C0, "[A-Equal]:", Anchor::RightFlip, TileFacing::Left, DirTileUsed::upUsed,
     DirTileUsed::upUsed, Note::Spinner},
    {A, End::Down, A, C0, "[B-Equal]:", Anchor::RightFlip, TileFacing::Right, DirTileUsed::upUsed,
     DirTileUsed::downUsed, Note::Spinner},
};
constexpr Case kSpinnerDown[] = {
    {A, End::Up, A, C0, "[C-Equal - Double ]:", Anchor::LeftFlip, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::upUsed, Note::Spinner},
    {A, End::Down, A, C0, "[D-Equal]:", Anchor::LeftFlip, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::downUsed, Note::Spinner},
};
constexpr Case kSpinnerRight[] = {
    {A, End::Up, A, C0, "[E-Equal]:", Anchor::Up, TileFacing::Down, DirTileUsed::rightUsed,
     DirTileUsed::upUsed, Note::Spinner},
    {A, End::Down, A, C0, "[F-Equal]:", Anchor::Up, TileFacing::Up, DirTileUsed::rightUsed,
     DirTileUsed::downUsed, Note::Spinner},
};
constexpr Case kSpinnerLeft[] = {
    {A, End::Up, A, C0, "[G-Equal]:", Anchor::Down, TileFacing::Up, DirTileUsed::leftUsed,
     DirTileUsed::upUsed, Note::Spinner},
    {A, End::Down, A, C0, "[H-Equal]:", Anchor::Down, TileFacing::Down, DirTileUsed::leftUsed,
     DirTileUsed::downUsed, Note::Spinner},
};
constexpr Side kSpinner[] = {{DirTileUsed::upUsed, kSpinnerUp},
                             {DirTileUsed::downUsed, kSpinnerDown},
                             {DirTileUsed::rightUsed, kSpinnerRight},
                             {DirTileUsed::leftUsed, kSpinnerLeft}};

// Facing Down: the board tile's up end points down the screen.
constexpr Case kDownUp[] = {
    {N, End::Up, A, C0, "[J] -> Board T :", Anchor::Down, TileFacing::Up, DirTileUsed::upUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Down, A, C0, "[I] -> Board T :", Anchor::Down, TileFacing::Down, DirTileUsed::upUsed,
     DirTileUsed::downUsed, Note::None},
    {Y, End::Up, A, C0, "[InteractEqual A] -> Board T :", Anchor::DownForEqual, TileFacing::Right,
     DirTileUsed::upUsed, DirTileUsed::leftUsed, Note::None},
};
constexpr Case kDownDown[] = {
    {N, End::Up, A, C0, "[K] -> Board T :", Anchor::Up, TileFacing::Down, DirTileUsed::downUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Down, A, C0, "[L] -> Board T :", Anchor::Up, TileFacing::Up, DirTileUsed::downUsed,
     DirTileUsed::downUsed, Note::None},
    {Y, End::Up, A, C0, "[InteractEqual B] -> Board T :", Anchor::UpForEqual, TileFacing::Right,
     DirTileUsed::downUsed, DirTileUsed::rightUsed, Note::None},
};
constexpr Side kFacingDown[] = {{DirTileUsed::upUsed, kDownUp}, {DirTileUsed::downUsed, kDownDown}};

// Facing Up. A double on the board here lies crosswise in a horizontal line, so plain tiles leave it
// sideways at the crosswise distance.
constexpr Case kUpUp[] = {
    {N, End::Down, N, C0, "[M - Normal] -> Board T :", Anchor::Up, TileFacing::Up, DirTileUsed::upUsed,
     DirTileUsed::downUsed, Note::None},
    {N, End::Down, Y, C0, "[M - Double] -> Board T :", Anchor::RightFlip, TileFacing::Right,
     DirTileUsed::upUsed, DirTileUsed::downUsed, Note::None},
    {N, End::Up, N, C0, "[N] -> Board T :", Anchor::Up, TileFacing::Down, DirTileUsed::upUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Up, Y, C0, "[N] -> Board T :", Anchor::RightFlip, TileFacing::Left, DirTileUsed::upUsed,
     DirTileUsed::upUsed, Note::None},
    {Y, End::Down, A, C0, "[InteractEqual C] -> Board T :", Anchor::UpForEqual, TileFacing::Right,
     DirTileUsed::upUsed, DirTileUsed::rightUsed, Note::None},
};
constexpr Case kUpDown[] = {
    {N, End::Down, N, C0, "[O] -> Board T :", Anchor::Down, TileFacing::Down, DirTileUsed::downUsed,
     DirTileUsed::downUsed, Note::None},
    {N, End::Down, Y, C0, "[O] -> Board T :", Anchor::LeftFlip, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::downUsed, Note::None},
    {N, End::Up, N, C0, "[P] -> Board T :", Anchor::Down, TileFacing::Up, DirTileUsed::downUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Up, Y, C0, "[P] -> Board T :", Anchor::LeftFlip, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::upUsed, Note::None},
    {Y, End::Down, A, C0, "[InteractEqual D] -> Board T :", Anchor::DownForEqual, TileFacing::Right,
     DirTileUsed::downUsed, DirTileUsed::leftUsed, Note::None},
};
constexpr Side kFacingUp[] = {{DirTileUsed::upUsed, kUpUp}, {DirTileUsed::downUsed, kUpDown}};

// Facing Left: the up end points to the left.
constexpr Case kLeftUp[] = {
    {N, End::Up, A, C0, "[F] -> Board T :", Anchor::Left, TileFacing::Right, DirTileUsed::upUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Down, A, C0, "[E] -> Board T :", Anchor::Left, TileFacing::Left, DirTileUsed::upUsed,
     DirTileUsed::downUsed, Note::None},
    {Y, End::Up, A, C0, "[InteractEqual X] -> Board T :", Anchor::LeftFlip, TileFacing::Up,
     DirTileUsed::upUsed, DirTileUsed::upUsed, Note::None},
};
constexpr Case kLeftDown[] = {
    {N, End::Up, A, C0, "[H] -> Board T :", Anchor::Right, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Down, A, C0, "[G] -> Board T :", Anchor::Right, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::downUsed, Note::None},
    {Y, End::Up, A, C0, "[InteractEqual LÑK] -> Board T :", Anchor::RightFlip, TileFacing::Up,
     DirTileUsed::downUsed, DirTileUsed::downUsed, Note::MatchValue},
};
constexpr Side kFacingLeft[] = {{DirTileUsed::upUsed, kLeftUp}, {DirTileUsed::downUsed, kLeftDown}};

// Facing Right: the down side comes first. A double here stands crosswise in a vertical line; the one
// side flag it carries tells from where it was reached, and its line goes on the other way.
constexpr Case kRightDown[] = {
    {N, End::Up, N, C0, "[A] -> Board T :", Anchor::Left, TileFacing::Right, DirTileUsed::downUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Up, Y, Crosswise::LeftFree, "[A] -> Board T :", Anchor::UpForEqual, TileFacing::Down,
     DirTileUsed::downUsed, DirTileUsed::upUsed, Note::None},
    {N, End::Up, Y, Crosswise::LeftSet, "[A] -> Board T :", Anchor::DownForEqual, TileFacing::Up,
     DirTileUsed::downUsed, DirTileUsed::upUsed, Note::None},
    {N, End::Down, N, C0, "[B] -> Board T :", Anchor::Left, TileFacing::Left, DirTileUsed::downUsed,
     DirTileUsed::downUsed, Note::None},
    {N, End::Down, Y, Crosswise::RightSet, "[B] -> Board T :", Anchor::UpForEqual, TileFacing::Up,
     DirTileUsed::downUsed, DirTileUsed::downUsed, Note::None},
    {N, End::Down, Y, Crosswise::RightFree, "[B] -> Board T :", Anchor::DownForEqual, TileFacing::Down,
     DirTileUsed::downUsed, DirTileUsed::downUsed, Note::None},
    {Y, End::Up, A, C0, "[InteractEqual 5345435] -> Board T :", Anchor::LeftFlip, TileFacing::Up,
     DirTileUsed::downUsed, DirTileUsed::upUsed, Note::None},
};
constexpr Case kRightUp[] = {
    {Y, End::Up, A, C0, "[InteractEqual ASD] -> Board T :", Anchor::RightFlip, TileFacing::Up,
     DirTileUsed::upUsed, DirTileUsed::downUsed, Note::None},
    {N, End::Up, N, C0, "[D] -> Board T :", Anchor::Right, TileFacing::Left, DirTileUsed::upUsed,
     DirTileUsed::upUsed, Note::None},
    {N, End::Down, N, C0, "[C] -> Board T :", Anchor::Right, TileFacing::Right, DirTileUsed::upUsed,
     DirTileUsed::downUsed, Note::None},
};
constexpr Side kFacingRight[] = {{DirTileUsed::downUsed, kRightDown}, {DirTileUsed::upUsed, kRightUp}};

bool Holds(Need need, bool value) {
    return need == Need::Any || (need == Need::Yes) == value;
}

bool SideUsed(const Model::DominoUsesModel& uses, DirTileUsed side) {
    switch (side) {
        case DirTileUsed::upUsed:
            return uses.UpUsed();
        case DirTileUsed::downUsed:
            return uses.DownUsed();
        case DirTileUsed::rightUsed:
            return uses.RightUsed();
        case DirTileUsed::leftUsed:
            return uses.LeftUsed();
        case DirTileUsed::none:
            break;
    }
    return true;
}

bool Holds(Crosswise crosswise, const Model::DominoUsesModel& uses) {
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

Engine::Vector3 Position(const DominoTileWorldPositionHelper& helper, Anchor anchor) {
    switch (anchor) {
        case Anchor::Right:
            return helper.GetPosRight(false);
        case Anchor::RightFlip:
            return helper.GetPosRight(true);
        case Anchor::Left:
            return helper.GetPosLeft(false);
        case Anchor::LeftFlip:
            return helper.GetPosLeft(true);
        case Anchor::Up:
            return helper.GetPosUp();
        case Anchor::Down:
            return helper.GetPosDown();
        case Anchor::UpForEqual:
            return helper.GetPosUpForEqual();
        case Anchor::DownForEqual:
            return helper.GetPosDownForEqual();
    }
    return {};
}

const char* FacingName(TileFacing facing) {
    switch (facing) {
        case TileFacing::Down:
            return "Down";
        case TileFacing::Right:
            return "Right";
        case TileFacing::Left:
            return "Left";
        case TileFacing::Up:
            return "Up";
    }
    return "";
}

void WriteDebugLine(const Case& matched, const DominoTileWorld& board, std::int32_t value) {
    if (matched.note == Note::Spinner) {
        Model::Debug::LogColor(matched.label, "blue");
    } else if (matched.note == Note::MatchValue) {
        Model::Debug::LogColor(std::string(matched.label) + FacingName(board.RotationHandler.Rotation) +
                                   "    |||   -> Match   :" + std::to_string(value),
                               "red");
    }
}

// Walks the sides in order; the first free side with a matching case decides.
TileMovementValidation Apply(std::span<const Side> sides, DominoTileWorld* interact, DominoTileWorld* board) {
    const Model::DominoTileModel& i = interact->Model;
    const Model::DominoTileModel& b = board->Model;
    const Model::DominoUsesModel& uses = board->usesModel;
    const bool interactDouble = i.IsEqualValue();
    const bool boardDouble = b.IsEqualValue();
    for (const Side& side : sides) {
        if (SideUsed(uses, side.side)) {
            continue;
        }
        const std::int32_t v = side.side == DirTileUsed::downUsed ? b.DownValue : b.UpValue;
        for (const Case& c : side.cases) {
            const std::int32_t end = c.end == End::Up ? i.UpValue : i.DownValue;
            if (end != v || !Holds(c.interactDouble, interactDouble) || !Holds(c.boardDouble, boardDouble) ||
                !Holds(c.crosswise, uses)) {
                continue;
            }
            if (MovementValidatorController::dBug) {
                WriteDebugLine(c, *board, v);
            }
            return {
                true,     c.facing, c.boardUsed, c.interactUsed, Position(board->PositionHelper, c.anchor),
                interact, board};
        }
    }
    return TileMovementValidation::Rejected();
}

}  // namespace

void MovementValidatorController::Init(bool debug, IDominoController* _dc, ITileCollection* collections) {
    dBug = debug;
    dc = _dc;
    _collections = collections;
}

TileMovementValidation MovementValidatorController::GetValidatedPosition(DominoTileWorld* tokenInteract,
                                                                         DominoTileWorld* tokenOnBoard) {
    if (tokenInteract == nullptr || tokenOnBoard == nullptr) {
        return TileMovementValidation::Rejected();
    }
    const bool spinner = tokenOnBoard->Model.IsEqualValue() && tokenOnBoard->doubleSpinnerAvailable &&
                         _collections != nullptr && _collections->FirstDominoInBoard() == tokenOnBoard;
    return spinner ? EqualsInteractionRules(tokenInteract, tokenOnBoard)
                   : NotEqualInteractRules(tokenInteract, tokenOnBoard);
}

TileMovementValidation MovementValidatorController::EqualsInteractionRules(DominoTileWorld* tokenInteract,
                                                                           DominoTileWorld* tokenOnBoard) {
    if (tokenInteract == nullptr || tokenOnBoard == nullptr) {
        return TileMovementValidation::Rejected();
    }
    return Apply(kSpinner, tokenInteract, tokenOnBoard);
}

TileMovementValidation MovementValidatorController::NotEqualInteractRules(DominoTileWorld* tokenInteract,
                                                                          DominoTileWorld* tokenOnBoard) {
    if (tokenInteract == nullptr || tokenOnBoard == nullptr) {
        return TileMovementValidation::Rejected();
    }
    switch (tokenOnBoard->RotationHandler.Rotation) {
        case TileFacing::Down:
            return Apply(kFacingDown, tokenInteract, tokenOnBoard);
        case TileFacing::Up:
            return Apply(kFacingUp, tokenInteract, tokenOnBoard);
        case TileFacing::Left:
            return Apply(kFacingLeft, tokenInteract, tokenOnBoard);
        case TileFacing::Right:
            return Apply(kFacingRight, tokenInteract, tokenOnBoard);
    }
    return TileMovementValidation::Rejected();
}

}  // namespace VornTemplates::Domino::Controller
