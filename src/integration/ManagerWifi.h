#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Node;
}

// Shows a notice while the network has been unreachable for more than 3 seconds of play. The device
// is asked at most once a second (the answer is kept in between), and the notice is only a notice:
// the scene gives it no controls, so play goes on under it.
class ManagerWifi : public Engine::Component {
public:
    static constexpr float kNoticeAfterSeconds = 3.0f;
    static constexpr double kCheckIntervalSeconds = 1.0;

    Engine::Node* menuNoInternet = nullptr;
    float internetCounter = 0.0f;

    void Awake() override;
    void Update() override;
    bool CanSkipFrame() const override;
    void SkipFrame() override;

private:
    bool _reachable = true;
    bool _checked = false;
    double _lastCheck = 0.0;
};
