#pragma once

#include <string>

#include "CommandLine.h"
#include "domino/controller/GameContent.h"
#include "domino/model/match/SelfPlay.h"

// `domino --simulate N`: whole matches between two computer players on the rules alone, summed up in
// one line.
class SelfPlayCommand {
public:
    // The line for `totals`, played in `seconds`.
    static std::string Summary(const VornTemplates::Domino::Model::SelfPlaySettings& settings,
                               const VornTemplates::Domino::Model::SelfPlayTotals& totals, double seconds);
    // Plays the matches the command line asks for with the content's tile set and target, prints the
    // line and returns the exit status.
    static int Run(const CommandLine& line, const VornTemplates::Domino::Controller::GameContent& content);
};
