#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/HttpRequest.h"
#include "engine/routine/Routine.h"
#include "integration/PartnerAnswer.h"
#include "integration/RaveloTimeState.h"

namespace Engine {
class Node;
struct HttpResponse;
}  // namespace Engine

// The game's link to the reward partner, on the scene object "ManagerRaveloTime". At launch it
// encrypts the advertising id with the partner's public key and pings the partner, whose answer holds
// the player's partner id; it counts the minutes played in a 12-hour window, switches the ads to the
// restricted units at 20 minutes and offers partner players the partner app; ads and user actions ping
// again and show the balance popup.
//
// Off unless app_settings.json names the partner's host, a valid game slug and the partner's key file:
// then no id is made, nothing is sent and nothing leaves the machine. It also waits for the player's
// consent: until the consent dialog has been answered with Accept, no advertising id is made, read or
// sent; a refusal stops it and deletes the stored id. At most one ping is in flight; a
// ping asked for while one runs joins it (and its balance popup is shown when that one answers).
class ManagerRaveloTime : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ManagerRaveloTime";
    static constexpr const char* kSlugPlaceholder = "##game-slug##";
    static constexpr const char* kPingPath = "/games_api/##game-slug##/ping";
    static constexpr const char* kPartnerPackage = "com.ravelo.time";
    static constexpr const char* kNoId = PartnerAnswer::kNoId;
    static constexpr const char* kRequestOk = "Request Ok";
    static constexpr const char* kRequestError = "Request Error";
    static constexpr std::int64_t kResetSeconds = 43200;
    static constexpr float kMinuteSeconds = 60.0f;
    // A partner id is short; an answer far larger than one is not a ping's answer.
    static constexpr std::size_t kMaximumAnswerBytes = std::size_t{16} * 1024;
    static constexpr std::size_t kMaximumKeyFileBytes = std::size_t{16} * 1024;

    // The popups, set by the scene: panels that are shown and played, then hidden again.
    Engine::Node* popUpBalance = nullptr;
    Engine::Node* popUp20Minutes = nullptr;

    static ManagerRaveloTime* Instance();
    // True when the saved partner id is not "-1".
    static bool IsRaveloTime();
    static bool HasRecievedID() { return State().hasRecievedID; }
    // Whether a ping is on its way; the boot need not wait for an id when none was sent.
    static bool IsPingInFlight();
    // Whether the partner is configured; when false nothing is ever sent.
    static bool IsPartnerOn();

    // Boot: reads the partner's settings; when the stored consent allows it, reads and encrypts the
    // advertising id and sends the first ping.
    static void SetupAdvId();
    // The player's consent answer, at boot or later from the dialog: Accept starts the partner (the id
    // is made, encrypted and sent) unless it runs already; Refuse stops it at once (the ping on its way
    // and the one waiting are dropped) and deletes the stored advertising id.
    static void ApplyConsent(bool allowed);
    // Whether the player's stored consent answer lets the partner receive the advertising id.
    static bool ConsentAllows();
    // Boot: the 12-hour reset, the waterfall choice and the minute counting.
    static void Init();
    // A ping with the balance popup, after timerBeforePopupUpdateBalance seconds.
    static void CallApi();
    static void CallBalancePopUp();
    static void Call20MinutesPopUp();
    static const std::string& GetAdID() { return State().advId; }
    static const std::string& GetRequestStatus() { return State()._requestResult; }

    // The UTF-8 text encrypted with the PEM public key in one PKCS#1 v1.5 block, in standard Base64;
    // empty (and logged) when the key or the text cannot be used.
    static std::string RsaEncryptWithPublic(const std::string& clearText, const std::string& publicKey);
    // Hex digits (':' between them ignored) as standard Base64; empty when the text is not hex.
    static std::string HexToBase64(const std::string& hexString);

    void PostAPICall();
    void SpawnPopUpBalance();
    void SpawnPopUp20Minutes();
    void ClickDownload();
    void TryOpenRaveloTime();

    void Update() override;
    bool CanSkipFrame() const override;
    void SkipFrame() override;
    void OnApplicationFocus(bool hasFocus) override;

    // This run's memory of the partner (settings, ids, the minute counter, the ping on its way).
    static RaveloTimeState& State();

private:
    static void InitRaveloTime();
    static void CheckResetTimer();
    static void CheckRestrictWaterfall();
    static std::string GetAndroidAdvertiserId();
    static std::optional<std::filesystem::path> AdvertisingIdFile();
    // Makes (or reads) the advertising id, encrypts it and sends the first ping.
    static void StartPartner();
    static void StopPartner();
    // Reads the partner's settings into url, publicKey and the request limits; false when it is off.
    static bool LoadPartnerSettings();
    static void StartPing(bool displayPopup);
    static void HandleAnswer(const Engine::HttpResponse& response);

    Engine::Routine RequestRoutine(std::string autho, bool displayPopup);
    void CheckRaveloTimeTimer();

    bool _hasFocus = true;
};
