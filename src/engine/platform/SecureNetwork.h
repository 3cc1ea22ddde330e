#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/HttpRequest.h"

// What the secure network module (HTTPS through curl, RSA through OpenSSL) offers the engine. The
// module is a shared library of its own, loaded by SecureNetworkLibrary the first time a request is
// sent or a key is read, so a game that never talks to a server never loads either library. Both sides
// are built together from this header; `kSecureNetworkVersion` changes whenever it does.
namespace Engine {

inline constexpr int kSecureNetworkVersion = 1;

// How one transfer ended, as the transport saw it.
struct HttpTransportEnd {
    enum class Kind {
        // An answer came in full (any status).
        Answered,
        // The answer grew past the request's limit and the transfer was stopped.
        TooLarge,
        // No answer: no connection, TLS failure, timeout.
        Failed,
    };
    std::uint64_t id = 0;
    Kind kind = Kind::Failed;
    long status = 0;
    std::string body;
    // Why it failed, in words fit for a log line.
    std::string error;
};

// Moves HTTPS transfers along without ever waiting. Requests reach it already checked (https only,
// GET or POST, clean headers, positive limits); it verifies the server's certificate and host name,
// never follows a redirect and keeps at most the request's answer limit.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    // False when the transfer could not be set up.
    virtual bool Start(std::uint64_t id, const HttpRequest& request) = 0;
    // Does what can be done now and appends the transfers that ended; they are forgotten.
    virtual void Perform(std::vector<HttpTransportEnd>& ended) = 0;
    // Drops a transfer that has not ended.
    virtual void Remove(std::uint64_t id) = 0;
};

// An RSA public key read by the module.
class IRsaKey {
public:
    virtual ~IRsaKey() = default;
    virtual bool IsRsa() const = 0;
    virtual int Bits() const = 0;
    // The size of one encrypted block in bytes.
    virtual std::size_t BlockBytes() const = 0;
    // One block with PKCS#1 v1.5 padding; false with the reason in `error`.
    virtual bool EncryptPkcs1(std::string_view message, std::vector<unsigned char>& block,
                              std::string& error) const = 0;
};

class ISecureNetwork {
public:
    virtual ~ISecureNetwork() = default;
    virtual std::unique_ptr<IHttpTransport> NewHttpTransport() = 0;
    // The key of PKCS#1 PEM text; nothing with the reason in `error`.
    virtual std::shared_ptr<const IRsaKey> ReadRsaPublicKeyPem(std::string_view pem, std::string& error) = 0;
};

}  // namespace Engine

// The module's one exported function: its services, or null when it was built from another version
// of this header. They live as long as the process.
extern "C" Engine::ISecureNetwork* EngineSecureNetwork(int version);
