#pragma once

#include <string>
#include <utility>
#include <vector>

// The calls several recording doubles received, in the order they came, for tests where the order
// across services matters. A double writes to it only when one is given.
using CallJournal = std::vector<std::string>;

inline void Note(CallJournal* journal, std::string call) {
    if (journal != nullptr) {
        journal->push_back(std::move(call));
    }
}
