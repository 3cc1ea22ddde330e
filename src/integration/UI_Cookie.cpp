/*
 * Drives the panel in two clicks: accept only reveals the continue button, and continue starts the
 * routine that saves the "cookie" flag and hides the panel a frame later. Init starts that same
 * routine by itself for region US while the flag is unset.
 */
#include "integration/UI_Cookie.h"

#include "engine/core/Node.h"
#include "engine/platform/Browser.h"
#include "integration/ManagerConsent.h"
#include "integration/ManagerSave.h"
#include "integration/Settings.h"

void UI_Cookie::Init() {
    GetNode()->SetActive(true);
    if (buttonContinue != nullptr) {
        // Hidden at each Init, so that continue needs an accept first.
        buttonContinue->SetActive(false);
    }
    if (ManagerConsent::Region() == "US" && !ManagerSave::GetBool("cookie", false)) {
        StartRoutine(ContinueRoutine());
    }
}

void UI_Cookie::OnClickPP() {
    const std::string& address = Settings::Current().urlPrivacy;
    if (!address.empty()) {
        Engine::Browser::Open(address);
    }
}

void UI_Cookie::OnClickAccept() {
    if (buttonContinue != nullptr) {
        buttonContinue->SetActive(true);
    }
}

void UI_Cookie::OnClickContinue() {
    StartRoutine(ContinueRoutine());
}

Engine::Routine UI_Cookie::ContinueRoutine() {
    co_await Engine::NextFrame{};
    ManagerSave::SetBool("cookie", true, true);
    GetNode()->SetActive(false);
}
