#pragma once

#include <map>
#include <memory>

#include "domino/controller/interfaces/IPopupHandler.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::View {

// Hands out the game scene's modal windows by id. All ids share one template; the first request for
// an id builds that id's own window on a later frame and every later request gets the same one.
class PopupsViewHandler final : public Engine::Component, public IPopupHandler {
public:
    void Awake() override;

    // Delivers null when the window could not be built (no template, or one without a popup on it).
    Engine::Task<IPopup*> RequestPopupAsync(int id) override;

    // Set by the scene: builds one window with its PopupView on the root.
    Engine::Template _popupAssetRef;

private:
    struct Entry {
        IPopup* popup = nullptr;
        std::weak_ptr<int> alive;
    };

    Engine::Routine GetPopupObject(int id, Engine::Task<IPopup*> result);
    IPopup* Stored(int id) const;

    std::map<int, Entry> _popupDict;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
