/*
 * Ties a node to the renderer: waking puts the camera on the RenderSystem's list and destruction
 * takes it off. Point conversions and the aspect go through a CameraView built afresh on each
 * call, so they follow the node and the screen size without cached state.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace Engine {

Camera* Camera::Main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->Extension<RenderSystem>().MainCamera() : nullptr;
}

void Camera::OrthographicSize(float value) {
    // The floor keeps the visible height above zero; 0 or -3 is stored as 0.0001.
    Runtime::AssignVisual(_orthographicSize, std::max(value, 1e-4f));
}

float Camera::Aspect() const {
    return View().Aspect();
}

CameraView Camera::View() const {
    CameraView view;
    view.position = GetNode()->Position();
    view.orthographicSize = _orthographicSize;
    view.pixelWidth = Screen::Width();
    view.pixelHeight = Screen::Height();
    return view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return View().ScreenToWorld(screen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return View().WorldToScreen(world);
}

void Camera::Awake() {
    Runtime::Current().Extension<RenderSystem>().RegisterCamera(this);
}

void Camera::OnDestroy() {
    // Teardown must cope with a runtime that has no RenderSystem, so the result is tested before
    // use.
    if (auto* system = Runtime::Current().FindExtension<RenderSystem>()) {
        system->UnregisterCamera(this);
    }
}

}  // namespace Engine
