/*
 * Takes the partner id out of a reply in steps (parse, find, turn into text, check) and stops at
 * the first that fails, leaving the reason in `why`, which stays untouched on success.
 */
#include "integration/PartnerAnswer.h"

#include "engine/core/LogExcerpt.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool PartnerAnswer::IsValidPartnerId(std::string_view id) {
    // The "no id" marker "-1" consists of allowed characters, so it needs its own test.
    return !id.empty() && id.size() <= kMaximumIdLength && id != kNoId &&
           std::all_of(id.begin(), id.end(), IsIdCharacter);
}

std::optional<std::string> PartnerAnswer::PartnerId(std::string_view answer, std::string& why) {
    // With exceptions turned off, malformed text gives a discarded value instead of throwing.
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        why = "the answer is not a JSON object";
        return std::nullopt;
    }
    const auto found = parsed.find("id");
    if (found == parsed.end()) {
        why = "the answer holds no id";
        return std::nullopt;
    }
    std::string id;
    if (found->is_string()) {
        id = found->get<std::string>();
    } else if (found->is_number_unsigned() ||
               (found->is_number_integer() && found->get<std::int64_t>() >= 0)) {
        // A number becomes its decimal text, so 42 gives "42"; -5 and 12.0 fail the tests above
        // and are refused.
        id = found->dump();
    } else {
        why = "the id is neither text nor a whole number";
        return std::nullopt;
    }
    if (!IsValidPartnerId(id)) {
        why = "the id " + LogExcerpt(id) + " is not a short id of letters, digits, '-' and '_'";
        return std::nullopt;
    }
    return id;
}

std::string PartnerAnswer::LogExcerpt(std::string_view text) {
    return Engine::LogExcerpt(text, kLoggedCharacters);
}
