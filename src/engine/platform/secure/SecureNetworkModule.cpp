// The secure network module's entry: the services the engine loads on first use.
#include "CurlHttpTransport.h"
#include "OpenSslRsaKey.h"
#include "engine/platform/SecureNetwork.h"

namespace {

class SecureNetwork final : public Engine::ISecureNetwork {
public:
    std::unique_ptr<Engine::IHttpTransport> NewHttpTransport() override {
        return std::make_unique<Engine::CurlHttpTransport>();
    }
    std::shared_ptr<const Engine::IRsaKey> ReadRsaPublicKeyPem(std::string_view pem,
                                                               std::string& error) override {
        return Engine::OpenSslRsaKey::FromPem(pem, error);
    }
};

}  // namespace

extern "C" Engine::ISecureNetwork* EngineSecureNetwork(int version) {
    // A caller built for another interface version gets null here, before a virtual call could go
    // through a mismatched layout.
    if (version != Engine::kSecureNetworkVersion) {
        return nullptr;
    }
    // Constructed on the first call with a matching version; later calls return the same object,
    // which has static storage, so callers must not delete it.
    static SecureNetwork services;
    return &services;
}
