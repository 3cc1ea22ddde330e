#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {

// A clear area that only reports a click anywhere on it: on a node with a graphic that takes the
// pointer, it stops the press from reaching what lies under it. Not a control the keyboard reaches.
class ClickCatcher final : public Component, public IPointerClickHandler {
public:
    void OnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void OnPointerClick(const PointerEventData& /*eventData*/) override {
        if (_onClick) {
            _onClick();
        }
    }

private:
    std::function<void()> _onClick;
};

}  // namespace Engine
