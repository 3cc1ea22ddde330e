#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Engine {
class RemoteConfig;
}

// Analytics and remote configuration, on the scene object "ManagerAnalytics" that the boot creates. On
// its first frame it checks that the analytics stand-in can work, registers the one remote-config
// default, fetches the remote configuration and activates it. It records the two events of the reward
// partner's 20-minute popup, and answers whether that popup may be shown.
//
// Every step of that chain runs in a routine on the manager, so each continuation comes on the main
// thread, in a frame, and is dropped with the manager: a second Init never lets the first manager's
// chain go on.
class ManagerAnalytics : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ManagerAnalytics";
    static constexpr const char* kEventPopup20Show = "popup_20_show";
    static constexpr const char* kEventPopup20Clicked = "popup_20_clicked";

    ManagerAnalytics();
    ~ManagerAnalytics() override;

    static ManagerAnalytics* Instance();
    // Creates the manager, replacing the one there is.
    static void Init();
    // Fetches again; creates the manager first when there is none.
    static void CallFetchRemote();
    // True exactly for reward-partner players.
    static bool ShouldDisplayPopUp();
    static void RegisterPopup20();
    static void RegisterPopup20Clicked();

    void Start() override;
    void OnDestroy() override;

    // Key and value of the one remote-config default; nothing sets the value.
    std::string strShouldDisplay = "displayPopup";
    nlohmann::json valueShouldDisplay;

    bool HasApp() const { return _app; }
    const Engine::RemoteConfig& RemoteConfig() const { return *_remoteConfig; }

private:
    Engine::Routine InitializeGlobalAnalytics();
    Engine::Routine FetchRemoteConfig();
    Engine::Routine ActivateRetrievedRemoteConfigValues();
    void OnFetchSuccess();

    bool _app = false;
    std::unique_ptr<Engine::RemoteConfig> _remoteConfig;

    static inline ManagerAnalytics* instance = nullptr;
};
