#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace Engine {

struct CameraView;
class RectTransform;

// Something an interface rectangle shows (a picture or a text). It has a colour, a tint that buttons
// use for their states (multiplied in), and can be hit by the pointer.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetAlpha(float alpha);
    Color Tint() const { return _tint; }
    void Tint(Color tint);
    // The colour drawn: colour times tint.
    Color DrawnColor() const;

    bool RaycastTarget() const { return _raycastTarget; }
    void RaycastTarget(bool value);
    // Counts changes of any graphic's RaycastTarget (they change no picture, so the visual revision
    // does not see them).
    static std::uint64_t RaycastTargetRevision() { return _raycastTargetRevision; }

    RectTransform* Rect() const { return _rect; }

    virtual void AppendDraw(DrawList& frame, const CameraView& view) const = 0;

    void Awake() override;

protected:
    // Where the rectangle lands on the screen; `localOffset` moves it in the node's own units first.
    struct Placement {
        Vector2 center;
        Vector2 size;
        float angle = 0.0f;
        // Screen pixels per unit of the node's local space.
        float unitPixels = 1.0f;
    };
    Placement Place(const CameraView& view, Vector2 localOffset = {}) const;
    // The drop shadow drawn before the graphic when the node has an active one: where it goes and its
    // colour, faded together with the graphic's own colour.
    struct ShadowPass {
        Vector2 distance;
        Color color;
    };
    std::optional<ShadowPass> ActiveShadow(Color drawn) const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    static inline std::uint64_t _raycastTargetRevision = 0;
    RectTransform* _rect = nullptr;
};

}  // namespace Engine
