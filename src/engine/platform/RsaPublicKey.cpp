#include "engine/platform/RsaPublicKey.h"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cctype>

#include "engine/platform/Base64.h"

namespace Engine {

namespace {

constexpr std::string_view kArmour = "-----BEGIN RSA PUBLIC KEY-----";
// PKCS#1 v1.5 padding takes at least 11 bytes of every block.
constexpr std::size_t kPaddingBytes = 11;

// The last OpenSSL error in words, and the queue cleared so it does not show up in a later report.
std::string OpenSslError(const std::string& what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) {
        return what;
    }
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof(text));
    return what + ": " + text;
}

std::string_view TrimLeft(std::string_view text) {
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
    EVP_PKEY* key = nullptr;
    OSSL_DECODER_CTX* decoder = OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", "type-specific", "RSA",
                                                              EVP_PKEY_PUBLIC_KEY, nullptr, nullptr);
    if (decoder == nullptr) {
        error = OpenSslError("no decoder for RSA public keys");
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(pem.data());
    std::size_t length = pem.size();
    const int decoded = OSSL_DECODER_from_data(decoder, &data, &length);
    OSSL_DECODER_CTX_free(decoder);
    if (decoded != 1 || key == nullptr) {
        EVP_PKEY_free(key);
        error = OpenSslError("the RSA public key could not be read");
        return std::nullopt;
    }
    RsaPublicKey result(std::shared_ptr<evp_pkey_st>(key, EVP_PKEY_free));
    if (EVP_PKEY_is_a(key, "RSA") != 1) {
        error = "the key is not an RSA key";
        return std::nullopt;
    }
    if (result.Bits() < kMinimumBits) {
        error = "the RSA key has " + std::to_string(result.Bits()) + " bits, at least " +
                std::to_string(kMinimumBits) + " are needed";
        return std::nullopt;
    }
    return result;
}

int RsaPublicKey::Bits() const {
    return EVP_PKEY_get_bits(_key.get());
}

std::size_t RsaPublicKey::MaxMessageBytes() const {
    return static_cast<std::size_t>(EVP_PKEY_get_size(_key.get())) - kPaddingBytes;
}

std::optional<std::vector<unsigned char>> RsaPublicKey::Encrypt(std::string_view message,
                                                                std::string& error) const {
    if (message.size() > MaxMessageBytes()) {
        error = "the message is longer than one RSA block can carry";
        return std::nullopt;
    }
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_pkey(nullptr, _key.get(), nullptr);
    if (context == nullptr) {
        error = OpenSslError("no RSA context");
        return std::nullopt;
    }
    std::optional<std::vector<unsigned char>> result;
    const auto* input = reinterpret_cast<const unsigned char*>(message.data());
    std::size_t size = 0;
    if (EVP_PKEY_encrypt_init(context) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_encrypt(context, nullptr, &size, input, message.size()) == 1) {
        std::vector<unsigned char> block(size);
        if (EVP_PKEY_encrypt(context, block.data(), &size, input, message.size()) == 1) {
            block.resize(size);
            result = std::move(block);
        }
    }
    if (!result) {
        error = OpenSslError("RSA encryption failed");
    }
    EVP_PKEY_CTX_free(context);
    return result;
}

std::string RsaPublicKey::EncryptToBase64(std::string_view message, std::string& error) const {
    const auto block = Encrypt(message, error);
    return block ? Base64::Encode(*block) : std::string();
}

}  // namespace Engine
