#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// A bundle of certificates in PEM form, checked for its shape before anything trusts it: every
// "-----BEGIN CERTIFICATE-----" block must close, hold standard Base64 and decode to one DER
// SEQUENCE whose length fills the block. What the certificates say is for TLS to judge later.
class PemCertificates {
public:
    // The number of well-formed certificate blocks; 0 when any block is damaged or there is none.
    static std::size_t Count(std::string_view text);
};

}  // namespace Engine
