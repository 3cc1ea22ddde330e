#pragma once

#include "domino/model/match/Difficulty.h"
#include "domino/model/match/ExpertSearch.h"
#include "domino/model/match/IRandomSource.h"
#include "domino/model/match/TableView.h"

namespace VornTemplates::Domino::Model {

// The computer's choice of move, the same for the in-game opponent and for self-play. It only reads
// what the table view shows, so it never sees the other player's hand, and scores moves by its rules.
class ComputerPlayer {
public:
    // `expertPlayouts`: how many games the Expert plays out for the move.
    static ComputerChoice Choose(Difficulty level, const TableView& table, IRandomSource& random,
                                 int expertPlayouts = ExpertSearch::kDefaultPlayouts);

    // Any tile that fits, picked at random; a move that scores is seen only one time in five, so it
    // mostly lets the points go by.
    static ComputerChoice ChooseEasy(const TableView& table, IRandomSource& random);
    // A hunch rather than a count: a hand tile whose own pips make the current open total a multiple
    // of 5 goes first, wherever it fits; otherwise the earliest open tile that takes anything gets the
    // first hand tile it takes.
    static ComputerChoice ChooseNormal(const TableView& table);
    // Counts what each move really leaves open and takes the most points (an emptied hand counts its
    // bonus); among equals, the move that leaves the least for a reply with any unseen tile, then the
    // one that keeps most of its own tiles playable, then a tile that is not a double, then the heaviest.
    static ComputerChoice ChooseHard(const TableView& table);

    // Where moves score nothing and the hands are counted at the end (Draw, Block):
    // the heaviest tile that fits, a double counting a few pips more, where it first fits.
    static ComputerChoice ChooseNormalOnPips(const TableView& table);
    // Goes out when it can; otherwise weighs the pips a move sheds, the own tiles that still fit after it
    // and the unseen tiles that could answer it, and lays a double sooner than a tile of the same pips.
    static ComputerChoice ChooseHardOnPips(const TableView& table);
};

}  // namespace VornTemplates::Domino::Model
