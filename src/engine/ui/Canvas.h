#pragma once

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"

namespace Engine {

struct CameraView;
class RectTransform;

// The root of an interface. A canvas on a root node follows the main camera: it sits `PlaneDistance`
// in front of it, and its units are reference pixels of a portrait screen scaled to fit the real one
// (the whole reference area is always visible; the longer side gets more units). Because it lives in
// the world, every interface node also has a world position that matches what the camera shows.
class Canvas : public Component {
public:
    Vector2 ReferenceResolution() const { return _reference; }
    void ReferenceResolution(Vector2 value) { Runtime::AssignVisual(_reference, value); }
    float PlaneDistance() const { return _planeDistance; }
    void PlaneDistance(float value) { Runtime::AssignVisual(_planeDistance, value); }
    // Canvases draw in ascending order, after the world.
    int SortingOrder() const { return _sortingOrder; }
    void SortingOrder(int value) { Runtime::AssignVisual(_sortingOrder, value); }

    // Screen pixels per canvas unit, and the canvas size in its own units, for the current screen.
    float ScaleFactor() const { return _scaleFactor; }
    Vector2 Size() const;
    RectTransform* Rect() const { return _rect; }

    // The scale that fits a reference area into a screen.
    static float FitScale(float screenWidth, float screenHeight, Vector2 reference);
    // Places the canvas in front of the camera and sizes it to the screen.
    void FollowCamera(const CameraView& view);

    void Awake() override;
    void OnDestroy() override;

private:
    Vector2 _reference{1080.0f, 1920.0f};
    float _planeDistance = 10.0f;
    int _sortingOrder = 0;
    float _scaleFactor = 0.5f;
    RectTransform* _rect = nullptr;
};

}  // namespace Engine
