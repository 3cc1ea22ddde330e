/*
 * Flips the visibility of two controls, looked up when first needed, and passes the consent click
 * on to the loader.
 */
#include "integration/UI_GDPR.h"

#include "engine/core/Node.h"
#include "integration/Loader.h"

void UI_GDPR::FindControls() {
    Engine::Node* node = GetNode();
    if (arrowGDPR == nullptr && node->ChildCount() > 0) {
        arrowGDPR = node->Child(0);
    }
    if (buttonGDPR == nullptr && node->ChildCount() > 1) {
        buttonGDPR = node->Child(1);
    }
}

void UI_GDPR::OnClickSettings() {
    FindControls();
    // Each control flips from its own state, so both must start alike to show and hide together.
    for (Engine::Node* control : {arrowGDPR, buttonGDPR}) {
        if (control != nullptr) {
            control->SetActive(!control->ActiveSelf());
        }
    }
}

void UI_GDPR::OnClickGDPR() {
    Loader::ShowFirstLayer();
}
