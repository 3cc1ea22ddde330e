/*
 * Records score changes in call order and, when a journal is given, writes them there too, so a
 * test can check them against calls to other doubles.
 */
#pragma once

#include <vector>

#include "domino/controller/interfaces/IScoreView.h"
#include "support/doubles/CallJournal.h"

// Keeps every gain it is asked to show.
class RecordingScoreView : public VornTemplates::Domino::View::IScoreView {
public:
    using Owner = VornTemplates::Domino::Model::Owner;

    struct Gain {
        Owner owner;
        std::vector<Engine::Node*> tilesOriginPos;
        int previousScore;
        int newScore;
    };

    void SetScore(Owner owner, const std::vector<Engine::Node*>& tilesOriginPos, int previousScore,
                  int newScore) override {
        gains.push_back({owner, tilesOriginPos, previousScore, newScore});
        // The owner goes in as its enum number: value 1 going from 10 to 25 gives
        // "ScoreView.SetScore(1, 10, 25)".
        Note(journal, "ScoreView.SetScore(" + std::to_string(static_cast<int>(owner)) + ", " +
                          std::to_string(previousScore) + ", " + std::to_string(newScore) + ")");
    }
    void Reset() override {
        ++resets;
        Note(journal, "ScoreView.Reset");
    }
    bool IsShowingPoints() const override { return showing; }

    std::vector<Gain> gains;
    int resets = 0;
    // Set by the test alone; SetScore and Reset leave it unchanged.
    bool showing = false;
    CallJournal* journal = nullptr;
};
