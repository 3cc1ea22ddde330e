#pragma once

#include <vector>

#include "domino/controller/interfaces/ICameraController.h"
#include "support/doubles/CallJournal.h"

// Keeps every box it is asked to frame.
class RecordingCameraController : public VornTemplates::Domino::Controller::ICameraController {
public:
    void AdjustCameraToBounds(const VornTemplates::Domino::Model::Bounds& bounds) override {
        framed.push_back(bounds);
        Note(journal, "Camera.AdjustCameraToBounds");
    }
    void Reset() override {
        ++resets;
        Note(journal, "Camera.Reset");
    }

    std::vector<VornTemplates::Domino::Model::Bounds> framed;
    int resets = 0;
    CallJournal* journal = nullptr;
};
