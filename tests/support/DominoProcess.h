#pragma once

#include <string>

// Runs the built game as a player would start it, for the end-to-end tests.
struct DominoRun {
    int status = -1;
    std::string output;  // standard output and standard error together
};

// `environment` goes before the command, as in "XDG_DATA_HOME=/tmp/x".
DominoRun RunDomino(const std::string& arguments, const std::string& environment = "");
