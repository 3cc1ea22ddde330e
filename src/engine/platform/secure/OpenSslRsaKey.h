#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/SecureNetwork.h"

struct evp_pkey_st;

namespace Engine {

// An RSA public key held by OpenSSL.
class OpenSslRsaKey final : public IRsaKey {
public:
    // The key of PKCS#1 PEM text; nothing with the reason in `error`.
    static std::shared_ptr<const IRsaKey> FromPem(std::string_view pem, std::string& error);

    explicit OpenSslRsaKey(std::shared_ptr<evp_pkey_st> key) : _key(std::move(key)) {}

    bool IsRsa() const override;
    int Bits() const override;
    std::size_t BlockBytes() const override;
    bool EncryptPkcs1(std::string_view message, std::vector<unsigned char>& block,
                      std::string& error) const override;

private:
    std::shared_ptr<evp_pkey_st> _key;
};

}  // namespace Engine
