#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "integration/AppSettings.h"
#include "support/ServicesFixture.h"
#include "support/TestHttpsServer.h"

// The application services with the reward partner configured against a real HTTPS server on
// 127.0.0.1: the partner's key pair, the server certificate and its CA made at run time, the data
// folder a temporary one, the wall clock set, and the browser recorded instead of opened.
class PartnerFixture : public ServicesFixture {
protected:
    static constexpr std::int64_t kNow = 1'900'000'000;  // in 2030

    void SetUp() override;
    void TearDown() override;

    // The settings that point at `target` (the fixture's own server by default).
    AppSettings PartnerSettings(const TestHttpsServer* target = nullptr) const;
    // Creates "SETTINGS" with these values and the partner's scene object.
    void StartServices(const AppSettings& settings);
    // Frames (with real time passing, for the network) until `done` holds or a safety bound passes.
    void RunUntil(const std::function<bool()>& done, double boundSeconds = 20.0);
    // The boot's first step that involves the partner, and waiting for its ping to end.
    void PingAndWait();
    // This install's advertising id, made before the services start so the server can expect it.
    std::string advertisingId;

    std::unique_ptr<TestHttpsServer> server;
    std::vector<std::string> opened;
};
