#include "integration/ManagerRaveloTime.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertisingId.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/HttpService.h"
#include "engine/platform/RsaPublicKey.h"
#include "engine/platform/SecureNetworkLibrary.h"
#include "engine/platform/WallClock.h"
#include "engine/routine/Task.h"
#include "engine/tween/Tween.h"
#include "integration/ConsentChoice.h"
#include "integration/ManagerAnalytics.h"
#include "integration/ManagerSave.h"
#include "integration/PartnerAnswer.h"
#include "integration/SceneObjectCache.h"
#include "integration/Settings.h"
#include "integration/UIElement_PopUpBalance.h"

namespace {

constexpr const char* kAdvertisingIdFile = "advertising_id";
constexpr float kPopupAnimationSeconds = 0.25f;

SceneObjectCache<ManagerRaveloTime>& Cache() {
    static SceneObjectCache<ManagerRaveloTime> cache(ManagerRaveloTime::kObjectName);
    return cache;
}

// The slug is put into the request's path as it stands, so only characters that need no escaping
// there are accepted; a slash or a space would change the address.
bool IsSlugCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    // One byte more than allowed is requested, which tells a file that just fits from one that is
    // too long. With a limit of 16384, a file of 16384 bytes is accepted and one of 16385 is
    // refused.
    text.resize(limit + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto read = static_cast<std::size_t>(in.gcount());
    if (read > limit) {
        return std::nullopt;
    }
    text.resize(read);
    return text;
}

// A popup comes up with a short swell from slightly small to its size, in real time: the game's time
// stands still while the invitation is up.
void PlayPopupAnimation(Engine::Node* popup) {
    popup->LocalScale({0.85f, 0.85f, 1.0f});
    Engine::Tween::Scale(popup, {1.0f, 1.0f, 1.0f}, kPopupAnimationSeconds).SetUnscaledTime(true);
}

}  // namespace

// The state belongs to the current runtime, not to the scene object, so the static methods can use
// it even when no manager exists.
RaveloTimeState& ManagerRaveloTime::State() {
    return Engine::Runtime::Current().Extension<RaveloTimeState>();
}

ManagerRaveloTime* ManagerRaveloTime::Instance() {
    return Cache().Get();
}

bool ManagerRaveloTime::IsRaveloTime() {
    return ManagerSave::RaveloTimeID() != kNoId;
}

bool ManagerRaveloTime::IsPingInFlight() {
    return State().ping.IsRunning();
}

bool ManagerRaveloTime::IsPartnerOn() {
    return State().partnerOn;
}

// --- Encoders -------------------------------------------------------------------------------------

std::string ManagerRaveloTime::RsaEncryptWithPublic(const std::string& clearText, const std::string& key) {
    std::string error;
    const auto parsed = Engine::RsaPublicKey::FromPem(key, error);
    // A key that cannot be parsed and a text that cannot be encrypted both end as an empty string,
    // so one check below logs either, with the reason left in error.
    std::string encoded = parsed ? parsed->EncryptToBase64(clearText, error) : std::string();
    if (encoded.empty()) {
        Engine::Log::Error("Reward partner: the id could not be encrypted: " + error);
    }
    return encoded;
}

std::string ManagerRaveloTime::HexToBase64(const std::string& hexString) {
    return Engine::Base64::EncodeHex(hexString).value_or(std::string());
}

// --- The ping --------------------------------------------------------------------------------------

bool ManagerRaveloTime::LoadPartnerSettings() {
    const AppSettings& settings = Settings::Current();
    RaveloTimeState& state = State();
    state.partnerOn = false;
    state.url.clear();
    state.publicKey.clear();
    state.slug = settings.gameName;
    if (!Engine::SecureNetworkLibrary::Available()) {
        Engine::Log::Info("Reward partner off: this build has no secure network (HTTPS and RSA)");
        return false;
    }
    if (settings.partnerHost.empty()) {
        Engine::Log::Info("Reward partner off: no partner host is configured");
        return false;
    }
    if (state.slug.empty() || !std::all_of(state.slug.begin(), state.slug.end(), IsSlugCharacter)) {
        Engine::Log::Warning("Reward partner off: the game name is not a valid slug");
        return false;
    }
    const auto key = settings.partnerKeyFile.empty()
                         ? std::nullopt
                         : ReadSmallFile(settings.partnerKeyFile, kMaximumKeyFileBytes);
    std::string error;
    if (!key || !Engine::RsaPublicKey::FromPem(*key, error)) {
        Engine::Log::Warning(
            "Reward partner off: the partner key file is missing or not a usable RSA public key" +
            (error.empty() ? std::string() : ": " + error));
        return false;
    }
    state.url = "https://" + settings.partnerHost + kPingPath;
    state.publicKey = *key;
    state.limits.connectTimeoutSeconds = settings.partnerConnectTimeout;
    state.limits.totalTimeoutSeconds = settings.partnerTotalTimeout;
    state.limits.maxAnswerBytes = kMaximumAnswerBytes;
    state.limits.caFile = settings.partnerCaFile;
    state.partnerOn = true;
    return true;
}

std::optional<std::filesystem::path> ManagerRaveloTime::AdvertisingIdFile() {
    const auto& directory = Engine::DataDirectory::Get();
    if (!directory) {
        return std::nullopt;
    }
    return *directory / kAdvertisingIdFile;
}

std::string ManagerRaveloTime::GetAndroidAdvertiserId() {
    const auto file = AdvertisingIdFile();
    return file ? Engine::AdvertisingId::LoadOrCreate(*file) : std::string();
}

bool ManagerRaveloTime::ConsentAllows() {
    return ConsentChoice::Load().value_or(false);
}

void ManagerRaveloTime::SetupAdvId() {
    State().advId.clear();
    State().encodedId.clear();
    // Cleared before the ping goes out, so an answer that comes before the boot's next step counts.
    State().hasRecievedID = false;
    State().consentGiven = ConsentAllows();
    if (LoadPartnerSettings()) {
        if (State().consentGiven) {
            StartPartner();
        } else {
            Engine::Log::Info("Reward partner waits for the player's consent: nothing is sent");
        }
    }
    // The partner's id is the player's: the log says there is one, never which.
    if (IsRaveloTime()) {
        Engine::Log::Info("EXISTING ID: kept from an earlier answer");
    }
}

void ManagerRaveloTime::StartPartner() {
    State().advId = GetAndroidAdvertiserId();
    if (!State().advId.empty()) {
        State().encodedId = RsaEncryptWithPublic(State().advId, State().publicKey);
    }
    StartPing(false);
}

void ManagerRaveloTime::ApplyConsent(bool allowed) {
    const bool wasGiven = State().consentGiven;
    State().consentGiven = allowed;
    if (!allowed) {
        StopPartner();
        return;
    }
    // Accept at boot, with the partner already started from the stored answer, changes nothing.
    if (!wasGiven && State().partnerOn) {
        Engine::Log::Info("Reward partner starts: the player accepted");
        StartPartner();
    }
}

void ManagerRaveloTime::StopPartner() {
    State().ping.Stop();
    State().pingWantsPopup = false;
    if (ManagerRaveloTime* manager = Instance()) {
        manager->CancelInvoke("PostAPICall");
    }
    State().advId.clear();
    State().encodedId.clear();
    // Whatever the settings say now, an id kept from an earlier answer goes.
    if (const auto file = AdvertisingIdFile()) {
        if (Engine::AdvertisingId::Delete(*file)) {
            Engine::Log::Info("Reward partner stopped: the player refused, the advertising id was deleted");
        }
    }
}

void ManagerRaveloTime::StartPing(bool displayPopup) {
    if (!State().partnerOn || !State().consentGiven) {
        return;
    }
    if (State().encodedId.empty()) {
        // An empty Authorization header would only ask the partner about nobody.
        Engine::Log::Warning("Reward partner: no advertising id, so no ping is sent");
        return;
    }
    if (IsPingInFlight()) {
        State().pingWantsPopup = State().pingWantsPopup || displayPopup;
        return;
    }
    ManagerRaveloTime* manager = Instance();
    if (manager == nullptr) {
        Engine::Log::Warning(std::string("Reward partner: no ") + kObjectName +
                             " object, so no ping is sent");
        return;
    }
    State().pingWantsPopup = displayPopup;
    State().ping = manager->StartRoutine(manager->RequestRoutine(State().encodedId, displayPopup));
}

Engine::Routine ManagerRaveloTime::RequestRoutine(std::string autho, bool /*displayPopup*/) {
    std::string address = State().url;
    // Relies on the placeholder being present, as it is in any address LoadPartnerSettings built;
    // without it, find would give npos and replace would throw. StartPing's partnerOn check
    // ensures that.
    address.replace(address.find(kSlugPlaceholder), std::string_view(kSlugPlaceholder).size(), State().slug);
    Engine::HttpRequest request;
    request.method = "POST";
    request.url = std::move(address);
    request.headers.emplace_back("Authorization", std::move(autho));
    request.limits = State().limits;
    // The answer is handed to the routine through a task, so it is handled in a frame, on the main
    // thread, and only while this manager lives: a stopped routine never resumes.
    Engine::Task<Engine::HttpResponse> answer;
    // The callback holds its own copy of the task, not a reference into the routine, so an answer
    // that arrives after the routine was stopped has somewhere to go.
    Engine::HttpService::Current().Send(
        std::move(request), [answer](const Engine::HttpResponse& response) { answer.SetResult(response); });
    const Engine::HttpResponse response = co_await answer;
    HandleAnswer(response);
}

void ManagerRaveloTime::HandleAnswer(const Engine::HttpResponse& response) {
    if (!response.Succeeded()) {
        Engine::Log::Error(response.error);
        State()._requestResult = kRequestError;
        return;
    }
    std::string why;
    const std::optional<std::string> id = PartnerAnswer::PartnerId(response.body, why);
    // An answer that holds the player's id is not logged (it names the player); one that holds none is
    // shown as a short escaped excerpt, to tell what came instead.
    Engine::Log::Info("Response: " + (id ? std::to_string(response.body.size()) + " bytes"
                                         : PartnerAnswer::LogExcerpt(response.body)));
    Engine::Log::Info("Result: " + std::string(Engine::HttpResultName(response.result)));
    if (!id) {
        Engine::Log::Error("Reward partner: answer refused, " + why);
        State()._requestResult = kRequestError;
        return;
    }
    State()._requestResult = kRequestOk;
    if (State().pingWantsPopup) {
        CallBalancePopUp();
    }
    Engine::Log::Info("NEW ID SAVED");
    ManagerSave::RaveloTimeID(*id);
    State().hasRecievedID = true;
}

void ManagerRaveloTime::CallApi() {
    ManagerRaveloTime* manager = Instance();
    if (manager == nullptr || !State().partnerOn || !State().consentGiven) {
        return;
    }
    manager->Invoke("PostAPICall", State().timerBeforePopupUpdateBalance,
                    [manager] { manager->PostAPICall(); });
}

void ManagerRaveloTime::PostAPICall() {
    StartPing(true);
}

// --- Minutes and the waterfall ---------------------------------------------------------------------

void ManagerRaveloTime::Init() {
    InitRaveloTime();
}

void ManagerRaveloTime::InitRaveloTime() {
    if (Settings::Current().gameName.empty()) {
        Engine::Log::Info("RAVELO MANAGER GAMENAME IS EMPTY");
    }
    CheckResetTimer();
    // The minute count is 0 to baseT + 1; anything else in the file is brought back into that range.
    const std::int32_t minutes = ManagerSave::RaveloTime20Timer();
    if (minutes < 0 || minutes > State().baseT + 1) {
        ManagerSave::RaveloTime20Timer(std::clamp(minutes, 0, State().baseT + 1));
    }
    CheckRestrictWaterfall();
    State().isInit = true;
}

void ManagerRaveloTime::CheckResetTimer() {
    const std::int64_t now = Engine::WallClock::NowUtcSeconds();
    const std::int64_t lastReset = ManagerSave::RaveloTime20Reset();
    // A stored time outside [0, now] is no time the game wrote (a hand-edited file, or a clock set
    // back): a new window starts. The test is made without a subtraction that could overflow.
    if (lastReset < 0 || lastReset > now || lastReset < now - kResetSeconds) {
        ManagerSave::RaveloTime20Reset(now);
        ManagerSave::RaveloTime20Timer(0);
    }
}

void ManagerRaveloTime::CheckRestrictWaterfall() {
    // Picks one of two hooks by the saved minutes; reaching baseT exactly already counts as
    // restricted. An unset hook is skipped, so the choice then has no effect.
    const auto& hook = ManagerSave::RaveloTime20Timer() >= State().baseT
                           ? State().adsWaterfall.SetRestrictedWaterfall
                           : State().adsWaterfall.UnRestrictWaterFall;
    if (hook) {
        hook();
    }
}

void ManagerRaveloTime::Update() {
    CheckRaveloTimeTimer();
}

// Play time is counted every frame; only the frame that completes a minute does more. (One timer for
// the game: there is one of these at a time.)
bool ManagerRaveloTime::CanSkipFrame() const {
    const RaveloTimeState& state = State();
    // Uses the same sum as CheckRaveloTimeTimer, so the two agree on which frame completes a
    // minute. At 59.5 seconds a frame of 0.02 can be skipped; at 59.99 it makes 60.01, and Update
    // has to run.
    return !state.isInit || !_hasFocus || state.currentTimer + Engine::Time::DeltaTime() < kMinuteSeconds;
}

void ManagerRaveloTime::SkipFrame() {
    RaveloTimeState& state = State();
    // Adds the time that Update would have added, under the same conditions; without it, skipped
    // frames would be lost from the play time.
    if (state.isInit && _hasFocus) {
        state.currentTimer += Engine::Time::DeltaTime();
    }
}

void ManagerRaveloTime::OnApplicationFocus(bool hasFocus) {
    _hasFocus = hasFocus;
}

void ManagerRaveloTime::CheckRaveloTimeTimer() {
    // Play time is time the game is in front of the player, not time it sits behind other windows.
    if (!State().isInit || !_hasFocus) {
        return;
    }
    State().currentTimer += Engine::Time::DeltaTime();
    if (State().currentTimer < kMinuteSeconds) {
        return;
    }
    // Starts again from zero, so the fraction of a second beyond the minute is dropped.
    State().currentTimer = 0.0f;
    // The counter stops one past baseT. With baseT at 20 it goes 19, 20, 21 and then stays at 21,
    // which keeps the equality test below from matching again until a reset.
    if (ManagerSave::RaveloTime20Timer() < State().baseT + 1) {
        ManagerSave::RaveloTime20Timer(ManagerSave::RaveloTime20Timer() + 1);
    }
    // Once the counter is at its cap, each further minute checks whether the window has run out; a
    // reset puts it back to 0 and counting begins anew.
    if (ManagerSave::RaveloTime20Timer() >= State().baseT + 1) {
        CheckResetTimer();
    }
    // True only in the minute that brings the counter to baseT, so the switch to restricted ads
    // and the popup come once per window during play.
    if (ManagerSave::RaveloTime20Timer() == State().baseT) {
        CheckRestrictWaterfall();
        Call20MinutesPopUp();
    }
}

// --- Popups and the partner app --------------------------------------------------------------------

void ManagerRaveloTime::CallBalancePopUp() {
    if (ManagerRaveloTime* manager = Instance()) {
        manager->SpawnPopUpBalance();
    }
}

void ManagerRaveloTime::SpawnPopUpBalance() {
    if (popUpBalance == nullptr) {
        return;
    }
    // A hidden panel is switched on; one already showing has its UIElement_PopUpBalance restarted
    // instead. The swell plays in both cases, so a repeated call is visible to the player.
    if (!popUpBalance->ActiveSelf()) {
        popUpBalance->SetActive(true);
    } else if (auto* hide = popUpBalance->GetComponent<UIElement_PopUpBalance>()) {
        hide->Restart();
    }
    PlayPopupAnimation(popUpBalance);
}

void ManagerRaveloTime::Call20MinutesPopUp() {
    // Only players with a saved partner id get past this point; for others neither the popup nor
    // its event follows.
    if (!ManagerAnalytics::ShouldDisplayPopUp()) {
        return;
    }
    if (ManagerRaveloTime* manager = Instance()) {
        manager->SpawnPopUp20Minutes();
    }
}

void ManagerRaveloTime::SpawnPopUp20Minutes() {
    ManagerAnalytics::RegisterPopup20();
    // A popup still on screen is left alone, so its animation does not start over.
    if (popUp20Minutes == nullptr || popUp20Minutes->ActiveSelf()) {
        return;
    }
    popUp20Minutes->SetActive(true);
    PlayPopupAnimation(popUp20Minutes);
}

void ManagerRaveloTime::ClickDownload() {
    ManagerAnalytics::RegisterPopup20Clicked();
    TryOpenRaveloTime();
    // The page is open: the invitation has done its work and gives the game back.
    if (popUp20Minutes != nullptr) {
        popUp20Minutes->SetActive(false);
    }
}

void ManagerRaveloTime::TryOpenRaveloTime() {
    // A desktop has no partner app to start, so the player gets its store page instead.
    const std::string& storeHost = Settings::Current().partnerStoreHost;
    if (storeHost.empty()) {
        Engine::Log::Info("Reward partner: no store host is configured, so no store page opens");
        return;
    }
    Engine::Browser::Open("https://" + storeHost + "/store/apps/details?id=" + kPartnerPackage + "&hl=en_US");
}
