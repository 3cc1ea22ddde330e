// The reward partner's answer to a ping, any bytes: an id taken from it is always one the game may
// save, a refusal always says why, and what is logged of the answer and of the reason is bounded and
// printable.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "integration/PartnerAnswer.h"

namespace {

// Every byte shown escapes to at most four characters; a cut excerpt adds the size.
constexpr std::size_t kLongestExcerpt = PartnerAnswer::kLoggedCharacters * 4 + 40;

void CheckLogged(std::string_view text) {
    const std::string excerpt = PartnerAnswer::LogExcerpt(text);
    if (excerpt.size() > kLongestExcerpt) {
        __builtin_trap();
    }
    for (const char c : excerpt) {
        if (c < 0x20 || c >= 0x7f) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    std::string why;
    const std::optional<std::string> id = PartnerAnswer::PartnerId(answer, why);
    if (id.has_value() ? !PartnerAnswer::IsValidPartnerId(*id) : why.empty()) {
        __builtin_trap();
    }
    CheckLogged(answer);
    CheckLogged(why);
    return 0;
}
