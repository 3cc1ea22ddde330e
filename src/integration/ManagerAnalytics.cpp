/*
 * Runs remote configuration as a chain of routines, each awaiting the next: the dependency check
 * and default first, then the fetch, then the activation. Start begins the chain at its head,
 * while CallFetchRemote enters it at the fetch. The flag _app is set once the dependency check
 * passes and guards the fetch, so the check has to come first. One static pointer names the
 * current manager; Init replaces it and OnDestroy clears it.
 */
#include "integration/ManagerAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/RemoteConfig.h"
#include "integration/ManagerRaveloTime.h"
#include "integration/Settings.h"

namespace {

Engine::RemoteConfig::Source RemoteConfigSource() {
    const AppSettings& settings = Settings::Current();
    Engine::RemoteConfig::Source source;
    source.file = settings.remoteConfigFile;
    source.url = settings.remoteConfigUrl;
    source.limits.connectTimeoutSeconds = settings.partnerConnectTimeout;
    source.limits.totalTimeoutSeconds = settings.partnerTotalTimeout;
    source.limits.caFile = settings.partnerCaFile;
    return source;
}

}  // namespace

ManagerAnalytics::ManagerAnalytics()
    : _remoteConfig(std::make_unique<Engine::RemoteConfig>(RemoteConfigSource())) {}

// Defined here, where RemoteConfig is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
ManagerAnalytics::~ManagerAnalytics() = default;

ManagerAnalytics* ManagerAnalytics::Instance() {
    return instance;
}

void ManagerAnalytics::Init() {
    if (instance != nullptr) {
        // Deactivated at once, destroyed at the end of the frame: its chain stops now, not then.
        Engine::Node* old = instance->GetNode();
        instance = nullptr;
        old->SetActive(false);
        Engine::Node::Destroy(old);
    }
    Engine::Node* node = Engine::Node::Create(kObjectName);
    node->DontDestroyOnLoad();
    instance = node->AddComponent<ManagerAnalytics>();
}

void ManagerAnalytics::OnDestroy() {
    // After a second Init the old manager is destroyed when the pointer already names the new one.
    // Without this comparison the old one would clear its successor.
    if (instance == this) {
        instance = nullptr;
    }
}

void ManagerAnalytics::Start() {
    StartRoutine(InitializeGlobalAnalytics());
}

void ManagerAnalytics::CallFetchRemote() {
    if (instance == nullptr) {
        Engine::Log::Info("RemoteConfigManager, instance not created, creating one");
        Init();
    }
    instance->StartRoutine(instance->FetchRemoteConfig());
}

Engine::Routine ManagerAnalytics::InitializeGlobalAnalytics() {
    const Engine::DependencyStatus status = Engine::AnalyticsLog::CheckDependencies();
    if (status != Engine::DependencyStatus::Available) {
        Engine::Log::Error("Could not resolve all Firebase dependencies: " +
                           std::string(Engine::DependencyStatusName(status)) +
                           "\nAnalytics and remote config are not safe to use here.");
        // _app stays false here, so a later CallFetchRemote stops at the guard in
        // FetchRemoteConfig.
        co_return;
    }
    _app = true;
    nlohmann::json defaults = nlohmann::json::object();
    defaults[strShouldDisplay] = valueShouldDisplay;
    // The default is awaited before the fetch starts, so the key has a value even when the fetch
    // fails.
    co_await _remoteConfig->SetDefaultsAsync(std::move(defaults));
    co_await FetchRemoteConfig();
}

Engine::Routine ManagerAnalytics::FetchRemoteConfig() {
    if (!_app) {
        Engine::Log::Error(
            "Do not use Firebase until it is properly initialized by calling InitializeGlobalFireBase.");
        co_return;
    }
    Engine::Log::Info("Fetching data...");
    co_await _remoteConfig->FetchAsync();
    co_await ActivateRetrievedRemoteConfigValues();
}

Engine::Routine ManagerAnalytics::ActivateRetrievedRemoteConfigValues() {
    const Engine::RemoteConfig::Info& info = _remoteConfig->GetInfo();
    // A failed fetch ends the chain before activation, so OnFetchSuccess runs for successful
    // fetches only.
    if (info.lastFetchStatus != Engine::RemoteConfig::FetchStatus::Success) {
        Engine::Log::Warning("Remote config fetch failed: " + _remoteConfig->LastError());
        co_return;
    }
    co_await _remoteConfig->ActivateAsync();
    Engine::Log::Info("Remote data loaded and ready (last fetch time " +
                      std::to_string(info.fetchTimeUtcSeconds) + ").");
    OnFetchSuccess();
}

void ManagerAnalytics::OnFetchSuccess() {
    Engine::Log::Info("Remote config, fetch success");
    Engine::Log::Info(std::string("PopUp value : ") + (ShouldDisplayPopUp() ? "True" : "False"));
}

// The fetched configuration plays no part in the answer: it depends only on whether a partner id
// is saved.
bool ManagerAnalytics::ShouldDisplayPopUp() {
    return ManagerRaveloTime::IsRaveloTime();
}

void ManagerAnalytics::RegisterPopup20() {
    Engine::AnalyticsLog::Record(kEventPopup20Show);
}

void ManagerAnalytics::RegisterPopup20Clicked() {
    Engine::AnalyticsLog::Record(kEventPopup20Clicked);
}
