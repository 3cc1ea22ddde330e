/*
 * Builds popup windows on demand and remembers them by id. A request is answered at once from
 * _popupDict if its window still lives; otherwise a routine instantiates the template and
 * completes the same task later.
 */
#include "domino/view/general/popup/PopupsViewHandler.h"

#include "domino/model/ServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace VornTemplates::Domino::View {

void PopupsViewHandler::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<IPopupHandler>(this);
}

Engine::Task<IPopup*> PopupsViewHandler::RequestPopupAsync(int id) {
    Engine::Task<IPopup*> result;
    if (IPopup* popup = Stored(id)) {
        result.SetResult(popup);
        return result;
    }
    StartRoutine(GetPopupObject(id, result));
    return result;
}

IPopup* PopupsViewHandler::Stored(int id) const {
    const auto found = _popupDict.find(id);
    // An entry whose window was destroyed counts as absent, so the token is checked before the raw
    // pointer is handed out, and the next request builds anew.
    if (found == _popupDict.end() || found->second.alive.expired()) {
        return nullptr;
    }
    return found->second.popup;
}

// Takes `result` by value, since the routine outlives the request's local variable.
Engine::Routine PopupsViewHandler::GetPopupObject(int id, Engine::Task<IPopup*> result) {
    Engine::Node* root = co_await Engine::InstantiateAsync(_popupAssetRef, nullptr);
    IPopup* popup = root != nullptr ? root->GetComponent<IPopup>() : nullptr;
    if (popup == nullptr) {
        Engine::Log::Error("Popup template '" + _popupAssetRef.name + "' gave no popup");
        result.SetResult(nullptr);
        co_return;
    }
    // Two early requests for one id build two windows; the first one finished is the one kept.
    if (Stored(id) == nullptr) {
        _popupDict[id] = Entry{popup, root->AliveToken()};
    }
    result.SetResult(popup);
}

}  // namespace VornTemplates::Domino::View
