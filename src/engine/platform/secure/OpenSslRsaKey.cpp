/*
 * Reads an RSA public key from PEM text through OpenSSL's decoder and encrypts single blocks with
 * it. FromPem wraps the key in a shared_ptr that calls EVP_PKEY_free, and the other methods query
 * or use that key. EncryptPkcs1 makes its own context at each call, and failures go through
 * OpenSslError to become the caller's text.
 */
#include "OpenSslRsaKey.h"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace Engine {

namespace {

// The last OpenSSL error in words, and the queue cleared so it does not show up in a later report.
std::string OpenSslError(const std::string& what) {
    // Takes the oldest entry in this thread's queue; the rest are discarded.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) {
        return what;
    }
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof(text));
    return what + ": " + text;
}

}  // namespace

std::shared_ptr<const IRsaKey> OpenSslRsaKey::FromPem(std::string_view pem, std::string& error) {
    EVP_PKEY* key = nullptr;
    // For an RSA public key the "type-specific" structure is the PKCS#1 form.
    OSSL_DECODER_CTX* decoder = OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", "type-specific", "RSA",
                                                              EVP_PKEY_PUBLIC_KEY, nullptr, nullptr);
    if (decoder == nullptr) {
        error = OpenSslError("no decoder for RSA public keys");
        return nullptr;
    }
    // The decoder advances the pointer and the length as it reads, so it gets these local copies.
    const auto* data = reinterpret_cast<const unsigned char*>(pem.data());
    std::size_t length = pem.size();
    const int decoded = OSSL_DECODER_from_data(decoder, &data, &length);
    OSSL_DECODER_CTX_free(decoder);
    if (decoded != 1 || key == nullptr) {
        // EVP_PKEY_free accepts null, so this covers both a missing key and one left by a failed
        // decode.
        EVP_PKEY_free(key);
        error = OpenSslError("the RSA public key could not be read");
        return nullptr;
    }
    return std::make_shared<const OpenSslRsaKey>(std::shared_ptr<evp_pkey_st>(key, EVP_PKEY_free));
}

bool OpenSslRsaKey::IsRsa() const {
    return EVP_PKEY_is_a(_key.get(), "RSA") == 1;
}

int OpenSslRsaKey::Bits() const {
    return EVP_PKEY_get_bits(_key.get());
}

std::size_t OpenSslRsaKey::BlockBytes() const {
    return static_cast<std::size_t>(EVP_PKEY_get_size(_key.get()));
}

bool OpenSslRsaKey::EncryptPkcs1(std::string_view message, std::vector<unsigned char>& block,
                                 std::string& error) const {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_pkey(nullptr, _key.get(), nullptr);
    if (context == nullptr) {
        error = OpenSslError("no RSA context");
        return false;
    }
    bool done = false;
    const auto* input = reinterpret_cast<const unsigned char*>(message.data());
    std::size_t size = 0;
    // Called without an output buffer, EVP_PKEY_encrypt just reports the size to reserve. The
    // padding takes at least 11 bytes, so a 2048-bit key, with blocks of 256 bytes, can encrypt at
    // most 245 bytes of message.
    if (EVP_PKEY_encrypt_init(context) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_encrypt(context, nullptr, &size, input, message.size()) == 1) {
        block.assign(size, 0);
        if (EVP_PKEY_encrypt(context, block.data(), &size, input, message.size()) == 1) {
            // The second call stores the length really written in `size`.
            block.resize(size);
            done = true;
        }
    }
    // `block` may already have been overwritten by now, so its content counts only when true is
    // returned.
    if (!done) {
        error = OpenSslError("RSA encryption failed");
    }
    EVP_PKEY_CTX_free(context);
    return done;
}

}  // namespace Engine
