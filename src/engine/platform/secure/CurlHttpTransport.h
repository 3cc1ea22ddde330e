#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/SecureNetwork.h"

namespace Engine {

// HTTPS transfers through curl's multi interface: certificate and host name verified, TLS 1.2 at
// least, https only (a redirect is never followed), the answer cut off at the request's limit.
class CurlHttpTransport final : public IHttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    bool Start(std::uint64_t id, const HttpRequest& request) override;
    void Perform(std::vector<HttpTransportEnd>& ended) override;
    void Remove(std::uint64_t id) override;

private:
    struct Transfer;

    void* _multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Engine
