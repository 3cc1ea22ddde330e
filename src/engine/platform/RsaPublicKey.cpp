/*
 * Turns PEM text into an RSA public key and encrypts short messages with it, leaving the
 * arithmetic to the key object that the secure network module returns. FromPem checks the text's
 * header, gets the module, reads the key and then checks its kind and size, stopping at the first
 * failure. Encrypt makes one padded block, and EncryptToBase64 turns that block into text.
 */
#include "engine/platform/RsaPublicKey.h"

#include <cctype>

#include "engine/platform/Base64.h"
#include "engine/platform/SecureNetwork.h"
#include "engine/platform/SecureNetworkLibrary.h"

namespace Engine {

namespace {

constexpr std::string_view kArmour = "-----BEGIN RSA PUBLIC KEY-----";
// PKCS#1 v1.5 padding takes at least 11 bytes of every block.
constexpr std::size_t kPaddingBytes = 11;

std::string_view TrimLeft(std::string_view text) {
    // The cast matters: a negative char passed to isspace is undefined behaviour.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

std::optional<RsaPublicKey> RsaPublicKey::FromPem(std::string_view pem, std::string& error) {
    // Only the public form: a private key pasted here by mistake must not be taken (and kept) as one.
    if (!TrimLeft(pem).starts_with(kArmour)) {
        error = "not an RSA public key in PEM form";
        return std::nullopt;
    }
    ISecureNetwork* network = SecureNetworkLibrary::Get(error);
    if (network == nullptr) {
        return std::nullopt;
    }
    std::shared_ptr<const IRsaKey> key = network->ReadRsaPublicKeyPem(pem, error);
    if (key == nullptr) {
        return std::nullopt;
    }
    if (!key->IsRsa()) {
        error = "the key is not an RSA key";
        return std::nullopt;
    }
    RsaPublicKey result(std::move(key));
    if (result.Bits() < kMinimumBits) {
        error = "the RSA key has " + std::to_string(result.Bits()) + " bits, at least " +
                std::to_string(kMinimumBits) + " are needed";
        return std::nullopt;
    }
    return result;
}

int RsaPublicKey::Bits() const {
    return _key->Bits();
}

std::size_t RsaPublicKey::MaxMessageBytes() const {
    // A 2048-bit key has blocks of 256 bytes, which leaves 245 for the message. The minimum key
    // size keeps the subtraction from wrapping.
    return _key->BlockBytes() - kPaddingBytes;
}

std::optional<std::vector<unsigned char>> RsaPublicKey::Encrypt(std::string_view message,
                                                                std::string& error) const {
    // A message of exactly the maximum still fits; a longer one is refused, not split.
    if (message.size() > MaxMessageBytes()) {
        error = "the message is longer than one RSA block can carry";
        return std::nullopt;
    }
    std::vector<unsigned char> block;
    if (!_key->EncryptPkcs1(message, block, error)) {
        return std::nullopt;
    }
    return block;
}

std::string RsaPublicKey::EncryptToBase64(std::string_view message, std::string& error) const {
    const auto block = Encrypt(message, error);
    // Even an empty message fills a whole block, so an empty string can only mean failure.
    return block ? Base64::Encode(*block) : std::string();
}

}  // namespace Engine
