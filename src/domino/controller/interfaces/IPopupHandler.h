#pragma once

#include "domino/controller/interfaces/IPopup.h"
#include "engine/routine/Task.h"

namespace VornTemplates::Domino::View {

// Hands out popups by id: 1 main-menu settings, 2 in-game settings, 3 end of match.
class IPopupHandler {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IPopupHandler";

    virtual ~IPopupHandler() = default;

    // Delivered once the popup for `id` is ready; await it inside a routine.
    virtual Engine::Task<IPopup*> RequestPopupAsync(int id) = 0;
};

}  // namespace VornTemplates::Domino::View
