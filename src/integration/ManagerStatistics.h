#pragma once

#include <string>

#include "domino/controller/MatchSummary.h"
#include "domino/model/match/PlayerRecord.h"

// The player's record (matches played, won, lost on time, best score and winning streaks at each of
// the computer's levels), one for each variant of the rules, kept in the save store as whole numbers,
// one saved variable per figure, level and variant: "StatsEasyPlayed", "StatsHardBestStreak" and so on
// for All Fives (the names the record always had), "StatsDrawEasyPlayed", "StatsFivesAndThreesHardWon"
// for the others.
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
    static VornTemplates::Domino::Model::PlayerRecord Load(
        VornTemplates::Domino::Model::Variant variant = VornTemplates::Domino::Model::Variant::AllFives);
    // Writes every figure and has the store write itself to disk at once. False when the disk write
    // failed (the store keeps the figures and tries again later).
    static bool Save(
        const VornTemplates::Domino::Model::PlayerRecord& record,
        VornTemplates::Domino::Model::Variant variant = VornTemplates::Domino::Model::Variant::AllFives);
    // Counts a finished match at the level and in the variant it was played, while the record is being
    // kept, unless the cheats panel was used in it.
    static void RecordMatch(const VornTemplates::Domino::Controller::MatchSummary& match);
    // Clears every figure at every level of every variant, whether or not the record is being kept (the
    // player asked).
    static bool Reset();

    // The saved variable of one figure of one level, e.g. "StatsNormalWon" (All Fives) or
    // "StatsDrawNormalWon".
    static std::string VarName(
        VornTemplates::Domino::Model::Difficulty level, const char* figure,
        VornTemplates::Domino::Model::Variant variant = VornTemplates::Domino::Model::Variant::AllFives);
};
