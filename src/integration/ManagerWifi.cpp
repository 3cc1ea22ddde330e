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
