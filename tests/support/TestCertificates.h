#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Keys and certificates made at run time for the tests, never stored in the repository: a test
// certificate authority and a server certificate for 127.0.0.1 that it signed, a second authority with
// a server certificate of its own (one the client must not trust), and the reward partner's RSA key
// pair. Everything is written as PEM files into a temporary folder that goes when the process ends.
class TestCertificates {
public:
    // Made once per test process: key generation is the slow part.
    static const TestCertificates& Shared();

    std::filesystem::path caFile;          // the trusted authority's certificate
    std::filesystem::path serverCertFile;  // 127.0.0.1, signed by the trusted authority
    std::filesystem::path serverKeyFile;
    std::filesystem::path otherCertFile;  // 127.0.0.1, signed by an authority nobody trusts
    std::filesystem::path otherKeyFile;
    std::filesystem::path partnerPrivateKeyFile;
    std::filesystem::path partnerPublicKeyFile;
    // The partner's public key as the partner hands it out: PKCS#1 PEM with CR LF between lines.
    std::string partnerPublicKeyPem;

    // A fresh RSA public key of `bits` in PKCS#1 PEM (LF line ends).
    static std::string RsaPublicKeyPem(int bits);
    // Decrypts one PKCS#1 v1.5 block given in standard Base64 with the partner's private key; empty
    // when it is not a valid block for that key.
    std::string DecryptWithPartnerKey(const std::string& base64) const;

    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;
    ~TestCertificates();

private:
    TestCertificates();

    std::filesystem::path _dir;
};
