#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class IRsaKey;

// An RSA public key read from PEM text in the PKCS#1 form ("-----BEGIN RSA PUBLIC KEY-----"), with
// LF or CR LF line ends. Keys under 2048 bits are refused: they no longer protect what they carry.
// The key is read and used by the secure network module, loaded with the first key read.
class RsaPublicKey {
public:
    static constexpr int kMinimumBits = 2048;

    // Nothing (and the reason in `error`) when the text is not such a key.
    static std::optional<RsaPublicKey> FromPem(std::string_view pem, std::string& error);

    int Bits() const;
    // The largest message one block can carry with PKCS#1 v1.5 padding.
    std::size_t MaxMessageBytes() const;
    // One block with PKCS#1 v1.5 padding. The padding is random, so every call gives another result.
    std::optional<std::vector<unsigned char>> Encrypt(std::string_view message, std::string& error) const;
    // The block above in standard Base64: 344 characters for a 2048-bit key. Empty on failure.
    std::string EncryptToBase64(std::string_view message, std::string& error) const;

private:
    explicit RsaPublicKey(std::shared_ptr<const IRsaKey> key) : _key(std::move(key)) {}

    std::shared_ptr<const IRsaKey> _key;
};

}  // namespace Engine
