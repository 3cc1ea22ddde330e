#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Runtime.h"

class ManagerAds;

// What the ad manager remembers during one run of the game: its timers and counters, the waterfall
// in force, the partner's side and the live manager. It belongs to the runtime, so every run (a new
// runtime: a launch, a test) starts as a new process would.
struct AdsState final : Engine::RuntimeExtension {
    explicit AdsState(Engine::Runtime& /*runtime*/) {}

    // What to run when the rewarded ad being shown grants its reward.
    std::function<void()> rewardedAction;
    // Seconds taken off interTimer by GameStart.
    float delayGameStart = 10.0f;
    // Game time since the last full-screen ad; runs only once a game has started.
    float interTimer = 0.0f;
    // Game time since the last partner ping made by TryShowPopup.
    float apiTimer = 0.0f;
    // User actions counted by TryShowCoffeeBreak since the last ad or game start.
    std::int32_t ActionCount = 0;
    // Consecutive load failures, one counter for interstitials and rewarded ads.
    std::int32_t retryAttempt = 0;
    // The restricted waterfall is in force.
    bool isLimit = false;
    bool isGameStarted = false;
    std::int32_t popupActionCount = 0;
    bool isFirstFocus = false;

    // The reward partner's side, filled in by the partner service: its ping with the balance popup,
    // and whether the player has a partner id. Unset, nothing is pinged and nobody is a partner player.
    std::function<void()> partnerCallApi;
    std::function<bool()> partnerIsRaveloTime;

    ManagerAds* instance = nullptr;
    std::weak_ptr<int> instanceAlive;
    bool sdkInitialized = false;
    // The events object the handlers were registered with (registered once per network).
    std::weak_ptr<const int> handlersRegisteredOn;
    bool bannerOffLogged = false;
    bool interOffLogged = false;
    bool rewardedOffLogged = false;
};
