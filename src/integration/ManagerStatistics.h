#pragma once

#include <string>

#include "domino/controller/MatchSummary.h"
#include "domino/model/match/PlayerRecord.h"

// The player's record (matches played, won, lost on time, best score and winning streaks at each of
// the computer's levels), kept in the save store as whole numbers, one saved variable per figure and
// level: "StatsEasyPlayed", "StatsHardBestStreak" and so on.
//
// Only matches the player really played count: the app turns the keeping on for a windowed run
// without the bot, so tests, headless, bot and self-play runs never change the record, even when they
// share the player's data folder. The choice belongs to the runtime: every run of the game starts
// without keeping.
class ManagerStatistics {
public:
    static void KeepRecord(bool on);
    static bool IsKeepingRecord();

    // The record as saved. Reading creates no saved variable; a missing or damaged figure reads as 0.
    static VornTemplates::Domino::Model::PlayerRecord Load();
    // Writes every figure and has the store write itself to disk at once. False when the disk write
    // failed (the store keeps the figures and tries again later).
    static bool Save(const VornTemplates::Domino::Model::PlayerRecord& record);
    // Counts a finished match at the level it was played, while the record is being kept, unless the
    // cheats panel was used in it.
    static void RecordMatch(const VornTemplates::Domino::Controller::MatchSummary& match);
    // Clears every figure at every level, whether or not the record is being kept (the player asked).
    static bool Reset();

    // The saved variable of one figure of one level, e.g. "StatsNormalWon".
    static std::string VarName(VornTemplates::Domino::Model::Difficulty level, const char* figure);
};
