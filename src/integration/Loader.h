#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "integration/BootServices.h"
#include "integration/ConsentTypes.h"

namespace Engine {
class Node;
class Text;
}  // namespace Engine

// Brings the application services up one step per frame under the loading panel, then replaces the
// boot scene with the game scene:
//   1 saved variables, 2 the reward partner's settings (and, when the stored consent allows it, the
//   advertising id and the first ping; otherwise the partner waits for the consent answer of step 6),
//   then the first-launch test, 3 analytics, 4 the partner's minute counting, 5 a short wait for the
//   partner's id while its ping is out, 6 the consent layer (whose answer starts the ads and, on
//   Accept, the partner), 7 the vibrator, 8 the review bookkeeping and the game scene. The review
//   question itself comes later, after a match the player won.
// Its object survives the change of scene, as the consent dialog's answer may come in the game scene.
class Loader : public Engine::Component {
public:
    static constexpr const char* kObjectName = "Loader";
    static constexpr float kPartnerWaitSeconds = 0.5f;
    static constexpr int kPartnerWaits = 5;

    Engine::Text* debugText = nullptr;
    Engine::Node* menuCookie = nullptr;
    Engine::Node* menuLoading = nullptr;
    bool wasCookie = false;

    // Writes on the boot's debug line; nothing happens once the line is gone.
    static void DebugText(const std::string& _string);
    static void TimerInit();
    static void TimerStop();

    void CallReview();

    // The consent operations: start the layer (boot step 6), show its dialog, apply a list of consents.
    void InitConsent();
    static void ShowFirstLayer();
    static void applyConsent(const std::vector<ServiceConsent>& consents);

    // The services the boot starts that belong to other parts (tests replace entries). They belong
    // to the runtime: every run of the game starts with the real ones.
    static BootServices& Services();

    void Awake() override;
    void Start() override;

    // True once the routine has loaded the game scene.
    bool Finished() const { return _finished; }

private:
    Engine::Routine LoadRoutine();
    static void OnConsentReady(const ConsentReadyStatus& status);
    static void OnConsentError(const std::string& message);

    bool _finished = false;
};
