/*
 * Stands in for the camera by writing each call's arguments into public fields that a test reads
 * back, so no view is moved. Boxes to frame pile up in order, while the band, the room and the
 * kept places hold only the latest call's values.
 */
#pragma once

#include <utility>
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
    // Only counts: the recorded boxes, band and room stay as they were.
    void Reset() override {
        ++resets;
        Note(journal, "Camera.Reset");
    }

    void FrameWithin(float bottom, float top) override {
        band = {bottom, top};
        Note(journal, "Camera.FrameWithin");
    }

    void LineRoom(float bottom, float top) override { room = {bottom, top}; }
    float LineRoomAspect() const override { return roomAspect; }
    void KeepInView(std::span<const Engine::Vector3> places) override {
        // Copied because a span does not own the places it points at.
        kept.assign(places.begin(), places.end());
    }

    std::vector<VornTemplates::Domino::Model::Bounds> framed;
    std::vector<Engine::Vector3> kept;
    std::pair<float, float> room{0.0f, 1.0f};
    float roomAspect = 0.8f;
    std::pair<float, float> band{0.0f, 1.0f};
    int resets = 0;
    CallJournal* journal = nullptr;
};
