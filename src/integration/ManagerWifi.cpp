#include "integration/ManagerWifi.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

void ManagerWifi::Awake() {
    if (menuNoInternet != nullptr) {
        menuNoInternet->SetActive(false);
    }
}

void ManagerWifi::Update() {
    const double now = Engine::Time::RealTimeSinceStartup();
    if (!_checked || now - _lastCheck >= kCheckIntervalSeconds) {
        _reachable = Engine::Device::IsNetworkReachable();
        _lastCheck = now;
        _checked = true;
    }
    internetCounter = _reachable ? 0.0f : internetCounter + Engine::Time::DeltaTime();
    if (menuNoInternet != nullptr) {
        menuNoInternet->SetActive(internetCounter > kNoticeAfterSeconds);
    }
}

// Between two questions to the device the counter moves as Update would move it; the frame that asks
// again, or that would show or hide the notice, is not left out.
bool ManagerWifi::CanSkipFrame() const {
    const double now = Engine::Time::RealTimeSinceStartup();
    if (!_checked || now - _lastCheck >= kCheckIntervalSeconds) {
        return false;
    }
    const float counter = _reachable ? 0.0f : internetCounter + Engine::Time::DeltaTime();
    return menuNoInternet == nullptr || menuNoInternet->ActiveSelf() == (counter > kNoticeAfterSeconds);
}

void ManagerWifi::SkipFrame() {
    internetCounter = _reachable ? 0.0f : internetCounter + Engine::Time::DeltaTime();
}
