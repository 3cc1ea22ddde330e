/*
 * Checks RSA encryption with a partner's public key and the Base64 encoding around it. FromPem
 * reads or refuses a key, EncryptToBase64 turns a short message into one encoded block, and the
 * block is decrypted both by the test support code and by the openssl command. Failures come back
 * as an empty result with an error text, so each refusal is checked through the return value. The
 * Base64 tests at the end compare against fixed encodings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/Base64.h"
#include "engine/platform/RsaPublicKey.h"
#include "support/TestCertificates.h"

namespace {

namespace fs = std::filesystem;
using Engine::Base64;
using Engine::RsaPublicKey;

constexpr const char* kAdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";

// The key must be readable for the result to be used; the error text is shown when it is not.
RsaPublicKey PartnerKey() {
    std::string error;
    auto key = RsaPublicKey::FromPem(TestCertificates::Shared().partnerPublicKeyPem, error);
    EXPECT_TRUE(key.has_value()) << error;
    return *key;
}

// Decrypts with the openssl command, so our output is checked by a second implementation.
std::string DecryptWithOpensslCommand(const std::string& base64) {
    // The folder is named after the process and removed at the end, so calls must follow one
    // another within a process.
    const fs::path dir = fs::temp_directory_path() / ("domino-rsa-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "block.b64") << base64;
    const std::string key = TestCertificates::Shared().partnerPrivateKeyFile.string();
    // Decoding needs -A because the Base64 text is one long line. The && keeps the decryption from
    // running on a block that was not decoded.
    const std::string command = "openssl base64 -d -A -in '" + (dir / "block.b64").string() + "' -out '" +
                                (dir / "block.bin").string() + "' && openssl pkeyutl -decrypt -inkey '" +
                                key + "' -pkeyopt rsa_padding_mode:pkcs1 -in '" +
                                (dir / "block.bin").string() + "' -out '" + (dir / "clear.txt").string() +
                                "'";
    // Stays empty when the command fails, so the caller's comparison fails as well.
    std::string clear;
    if (std::system(command.c_str()) == 0) {
        std::ifstream in(dir / "clear.txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        clear = text.str();
    }
    fs::remove_all(dir);
    return clear;
}

TEST(RsaPublicKeyTest, ThePartnersKeyFormIsReadAsIs) {
    const std::string& pem = TestCertificates::Shared().partnerPublicKeyPem;
    // The size adds up as 30 and 28 characters of armour, 360 of Base64 and seven line ends of two
    // bytes. That leaves no line end after the last line.
    ASSERT_EQ(pem.size(), 432u) << "PKCS#1, 2048 bits, CR LF between lines, as the partner hands it out";
    EXPECT_NE(pem.find("\r\n"), std::string::npos);
    EXPECT_EQ(PartnerKey().Bits(), 2048);

    std::string lfOnly;
    for (const char c : pem) {
        if (c != '\r') {
            lfOnly += c;
        }
    }
    std::string error;
    // The same key with plain LF and a final newline, as an editor might save it, must be read
    // too.
    EXPECT_TRUE(RsaPublicKey::FromPem(lfOnly + "\n", error).has_value()) << error;
}

TEST(RsaPublicKeyTest, TheIdEncryptsToOneBlockThatBothDecryptersRead) {
    const RsaPublicKey key = PartnerKey();
    std::string error;
    const std::string first = key.EncryptToBase64(kAdvertisingId, error);
    const std::string second = key.EncryptToBase64(kAdvertisingId, error);
    // A key of 2048 bits gives a block of 256 bytes; in Base64 that is 86 groups of four
    // characters, so 344.
    ASSERT_EQ(first.size(), 344u) << error;
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos)
        << "standard Base64, no line breaks";
    // Equal messages give different blocks, so a test or a cache must never compare the encrypted
    // text.
    EXPECT_NE(first, second) << "the padding is random";
    EXPECT_EQ(TestCertificates::Shared().DecryptWithPartnerKey(first), kAdvertisingId);
    EXPECT_EQ(TestCertificates::Shared().DecryptWithPartnerKey(second), kAdvertisingId);
    EXPECT_EQ(DecryptWithOpensslCommand(first), kAdvertisingId);

    // The last letter takes two bytes in UTF-8; the message is encrypted as bytes and comes back
    // unchanged.
    const std::string utf8 = "jugador-\xc3\xb1";
    EXPECT_EQ(DecryptWithOpensslCommand(key.EncryptToBase64(utf8, error)), utf8);
}

TEST(RsaPublicKeyTest, KeysThatShouldNotBeUsedAreRefused) {
    // A well-formed key that is simply too short, so the refusal is about its strength and not its
    // form.
    const std::string weak = TestCertificates::RsaPublicKeyPem(1024);
    std::ifstream privateFile(TestCertificates::Shared().partnerPrivateKeyFile);
    std::ostringstream privatePem;
    privatePem << privateFile.rdbuf();
    const std::string& good = TestCertificates::Shared().partnerPublicKeyPem;
    const struct {
        const char* name;
        std::string pem;
    } cases[] = {
        {"1024 bits", weak},
        {"a private key", privatePem.str()},
        {"empty", ""},
        {"armour without a key", "-----BEGIN RSA PUBLIC KEY-----\r\n-----END RSA PUBLIC KEY-----"},
        {"damaged body", good.substr(0, 100) + "!!!!" + good.substr(104)},
        {"cut short", good.substr(0, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(RsaPublicKey::FromPem(c.pem, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(RsaPublicKeyTest, AMessageLongerThanOneBlockIsRefused) {
    const RsaPublicKey key = PartnerKey();
    // PKCS#1 padding takes at least 11 bytes of the 256-byte block, which leaves 245 for the
    // message.
    EXPECT_EQ(key.MaxMessageBytes(), 245u);
    std::string error;
    EXPECT_TRUE(key.Encrypt(std::string(245, 'a'), error).has_value()) << error;
    EXPECT_FALSE(key.Encrypt(std::string(246, 'a'), error).has_value());
    // The text form has no optional to return, so an empty string is its sign of failure.
    EXPECT_TRUE(key.EncryptToBase64(std::string(246, 'a'), error).empty());
}

// The lengths 1, 2 and 3 cover both amounts of padding and none. The bytes fb ff split into the
// six-bit values 62, 63 and 60, which brings out '+' and '/', the two characters in which the
// URL-friendly alphabet differs.
TEST(Base64Test, EncodesTheStandardAlphabetWithPadding) {
    const struct {
        std::string clear;
        const char* encoded;
    } cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const auto& c : cases) {
        // The encoder takes unsigned bytes, while the characters of a string may be signed.
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.clear.data());
        EXPECT_EQ(Base64::Encode({bytes, c.clear.size()}), c.encoded) << c.clear;
    }
}

// Nothing to read gives an empty text, but a character that is neither a hex digit nor a colon,
// even a space, gives no value. Callers can tell the two apart.
TEST(Base64Test, HexIsReadInPairsWithColonsIgnored) {
    const struct {
        const char* hex;
        std::optional<std::string> encoded;
    } cases[] = {
        {"666f6f", "Zm9v"},
        {"66:6F:6f", "Zm9v"},
        {"666f6", "Zm8="},  // the odd last digit is ignored
        {"", ""},
        {":", ""},
        {"6g", std::nullopt},
        {"66 6f", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::EncodeHex(c.hex), c.encoded) << c.hex;
    }
}

}  // namespace
