/*
 * Feeds PEM text to PemCertificates::Count and checks how many certificates it reports. Text
 * around good blocks is ignored, while one damaged block brings the count of the whole text to 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PemCertificates.h"

namespace {

using Engine::PemCertificates;

std::string Block(const std::string& body) {
    return "-----BEGIN CERTIFICATE-----\n" + body + "\n-----END CERTIFICATE-----\n";
}

TEST(PemCertificatesTest, OnlyBundlesOfWellFormedBlocksCount) {
    // "MAMCAQU=" is a DER SEQUENCE of 3 bytes holding the INTEGER 5.
    const struct {
        const char* name;
        std::string text;
        // All or nothing: in the last case the second block decodes to 30 05 02 01 05, which
        // claims 5 content bytes and holds 3, so 0 is expected, not 1.
        std::size_t count;
    } cases[] = {
        {"one block", Block("MAMCAQU="), 1},
        {"two blocks with text around them",
         "CA one\n" + Block("MAMCAQU=") + "CA two\r\n" + Block("MAMC\nAQU="), 2},
        {"no block", "not a certificate at all\n", 0},
        {"an empty file", "", 0},
        {"a block that never ends", "-----BEGIN CERTIFICATE-----\nMAMCAQU=\n", 0},
        {"a character outside Base64", Block("MAMC*QU="), 0},
        {"a length that does not fill the block", Block("MAUCAQU="), 0},
        {"not a SEQUENCE", Block("MQMCAQU="), 0},
        {"one good block and one damaged", Block("MAMCAQU=") + Block("MAUCAQU="), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PemCertificates::Count(c.text), c.count) << c.name;
    }
}

}  // namespace
