/*
 * Builds a small throwaway set of keys and certificates with OpenSSL and writes it as PEM files to
 * be loaded by path. The constructor makes the keys, signs each server certificate with its own
 * authority, and only then writes the files into a folder named after the process id. One shared
 * instance owns that folder and its destructor removes it, so the paths hold only while the
 * instance lives. Decryption reads the partner's private key back from the folder on every call.
 */
#include "support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test certificates: ") + what);
    }
}

// Certificates use P-256 keys: made in no time, so each test process can make its own.
Key NewEcKey() {
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    Check(key != nullptr, "EC key generation");
    return key;
}

Key NewRsaKey(int bits) {
    Key key(EVP_RSA_gen(static_cast<unsigned int>(bits)), &EVP_PKEY_free);
    Check(key != nullptr, "RSA key generation");
    return key;
}

// Takes over the memory BIO. The text is copied out before the free, because the data pointer
// belongs to the BIO and dies with it.
std::string FromBio(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(length));
    BIO_free(bio);
    return text;
}

std::string PublicKeyPkcs1Pem(EVP_PKEY* key) {
    // For an RSA key the "type-specific" structure means PKCS#1; "SubjectPublicKeyInfo" would give
    // another PEM header and layout.
    OSSL_ENCODER_CTX* encoder =
        OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr);
    Check(encoder != nullptr, "public key encoder");
    unsigned char* data = nullptr;
    std::size_t length = 0;
    // With a null data pointer the encoder allocates the buffer itself, so it has to be released
    // with OPENSSL_free once copied.
    const int ok = OSSL_ENCODER_to_data(encoder, &data, &length);
    OSSL_ENCODER_CTX_free(encoder);
    Check(ok == 1, "public key encoding");
    std::string text(reinterpret_cast<char*>(data), length);
    OPENSSL_free(data);
    return text;
}

std::string PrivateKeyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher and no passphrase: the key is written unencrypted, so it loads without a prompt.
    Check(PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "private key PEM");
    return FromBio(bio);
}

std::string CertificatePem(X509* certificate) {
    BIO* bio = BIO_new(BIO_s_mem());
    Check(PEM_write_bio_X509(bio, certificate) == 1, "certificate PEM");
    return FromBio(bio);
}

// Builds the extension from its OpenSSL configuration text. The "hash" key identifier is computed
// from the subject's public key, so the key must be set on the certificate before this is called
// for it.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "certificate extension");
    // X509_add_ext appends a copy (-1 means at the end), so the extension made here still has to
    // be freed.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (itself when there is no issuer).
Certificate MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                            long serial) {
    Certificate certificate(X509_new(), &X509_free);
    Check(certificate != nullptr, "certificate");
    X509* cert = certificate.get();
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Both limits are relative to the system clock: from one hour ago to two days (172800 seconds)
    // ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 2L * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // Without an issuer the certificate names itself as issuer, which together with its own key as
    // the signing key makes it a self-signed root.
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer != nullptr ? issuer : cert;
    if (issuer == nullptr) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        // A client that connects by IP address matches it against this entry, so the address in
        // the common name is not enough.
        AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers every field and extension set above.
    // X509_sign returns the signature's length, hence the comparison with zero.
    Check(X509_sign(cert, issuerKey, EVP_sha256()) > 0, "certificate signature");
    return certificate;
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    Check(out.good(), "writing a PEM file");
}

// Joins the lines with CR LF and puts no line end after the last one: "a\nb\n" becomes "a\r\nb".
std::string WithCrLf(const std::string& pem) {
    std::string result;
    std::string line;
    for (const char c : pem) {
        if (c == '\n') {
            if (!result.empty()) {
                result += "\r\n";
            }
            result += line;
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        result += "\r\n" + line;
    }
    return result;
}

}  // namespace

const TestCertificates& TestCertificates::Shared() {
    // A local static is initialised once even when several threads arrive together, which matters
    // because server handlers call this from their own threads.
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates() {
    _dir = fs::temp_directory_path() / ("domino-pki-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    // The folder holds unencrypted private keys, so only the owner gets access.
    fs::permissions(_dir, fs::perms::owner_all, fs::perm_options::replace);

    const Key caKey = NewEcKey();
    const Certificate ca = MakeCertificate(caKey.get(), "Domino Test CA", nullptr, caKey.get(), 1);
    const Key serverKey = NewEcKey();
    const Certificate server = MakeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2);
    const Key otherCaKey = NewEcKey();
    // This authority's own certificate is not written to a file; a client given only caFile cannot
    // build a chain to it.
    const Certificate otherCa =
        MakeCertificate(otherCaKey.get(), "Untrusted CA", nullptr, otherCaKey.get(), 1);
    const Key otherKey = NewEcKey();
    const Certificate other =
        MakeCertificate(otherKey.get(), "127.0.0.1", otherCa.get(), otherCaKey.get(), 2);
    const Key partnerKey = NewRsaKey(2048);

    caFile = _dir / "ca.pem";
    serverCertFile = _dir / "server-cert.pem";
    serverKeyFile = _dir / "server-key.pem";
    otherCertFile = _dir / "other-cert.pem";
    otherKeyFile = _dir / "other-key.pem";
    partnerPrivateKeyFile = _dir / "partner-private.pem";
    partnerPublicKeyFile = _dir / "partner-public.pem";
    partnerPublicKeyPem = WithCrLf(PublicKeyPkcs1Pem(partnerKey.get()));

    WriteFile(caFile, CertificatePem(ca.get()));
    WriteFile(serverCertFile, CertificatePem(server.get()));
    WriteFile(serverKeyFile, PrivateKeyPem(serverKey.get()));
    WriteFile(otherCertFile, CertificatePem(other.get()));
    WriteFile(otherKeyFile, PrivateKeyPem(otherKey.get()));
    WriteFile(partnerPrivateKeyFile, PrivateKeyPem(partnerKey.get()));
    WriteFile(partnerPublicKeyFile, partnerPublicKeyPem);
}

TestCertificates::~TestCertificates() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_dir, ignored);
}

std::string TestCertificates::RsaPublicKeyPem(int bits) {
    const Key key = NewRsaKey(bits);
    return PublicKeyPkcs1Pem(key.get());
}

std::string TestCertificates::DecryptWithPartnerKey(const std::string& base64) const {
    // Padded Base64 comes in groups of four characters; a missing header arrives here as an empty
    // string.
    if (base64.empty() || base64.size() % 4 != 0) {
        return {};
    }
    std::string block(base64.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(block.data()),
                                        reinterpret_cast<const unsigned char*>(base64.data()),
                                        static_cast<int>(base64.size()));
    if (decoded < 0) {
        return {};
    }
    // EVP_DecodeBlock counts padding as zero bytes, so one byte is dropped for each trailing '='.
    // A 256-byte block is 344 characters ending in "==": 344 / 4 * 3 = 258, less 2 gives 256.
    std::size_t length = static_cast<std::size_t>(decoded);
    for (std::size_t i = base64.size(); i > 0 && base64[i - 1] == '='; --i) {
        --length;
    }
    block.resize(length);

    FILE* file = std::fopen(partnerPrivateKeyFile.c_str(), "r");
    if (file == nullptr) {
        return {};
    }
    const Key key(PEM_read_PrivateKey(file, nullptr, nullptr, nullptr), &EVP_PKEY_free);
    std::fclose(file);
    if (key == nullptr) {
        return {};
    }
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr);
    std::string clear;
    std::size_t size = 0;
    const auto* input = reinterpret_cast<const unsigned char*>(block.data());
    // The call with a null output only asks for the largest possible size. The second call
    // decrypts and sets the real length, so with a 2048-bit key a 36-byte text starts in a
    // 256-byte buffer and is then cut to 36.
    if (context != nullptr && EVP_PKEY_decrypt_init(context) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_decrypt(context, nullptr, &size, input, block.size()) == 1) {
        clear.resize(size);
        if (EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(clear.data()), &size, input,
                             block.size()) == 1) {
            clear.resize(size);
        } else {
            clear.clear();
        }
    }
    EVP_PKEY_CTX_free(context);
    return clear;
}
