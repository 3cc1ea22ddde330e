#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/HttpRequest.h"
#include "engine/routine/Routine.h"
#include "integration/AdsWaterfallHooks.h"

// What the partner service remembers during one run of the game: its settings as read at boot, the
// advertising id and its encrypted form, the last request's outcome, the minute counter and the ping
// on its way. It belongs to the runtime, so every run (a new runtime: a launch, a test) starts as a
// new process would.
struct RaveloTimeState final : Engine::RuntimeExtension {
    explicit RaveloTimeState(Engine::Runtime& /*runtime*/) {}

    AdsWaterfallHooks adsWaterfall;
    float timerBeforePopupUpdateBalance = 0.0f;
    std::int32_t baseT = 20;

    bool isInit = false;
    bool partnerOn = false;
    // The player's consent answer allows the partner (read at boot, changed by the dialog).
    bool consentGiven = false;
    std::string url;
    std::string publicKey;
    std::string slug;
    Engine::HttpLimits limits;
    std::string advId;
    std::string encodedId;
    std::string _requestResult;
    float currentTimer = 0.0f;
    bool hasRecievedID = false;
    // The ping on its way (ends with its host), and whether any caller that joined it wants the popup.
    Engine::RoutineHandle ping;
    bool pingWantsPopup = false;
};
