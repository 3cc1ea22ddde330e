#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the reward partner's ping answers, read as text from outside the game: a JSON object whose
// "id" is the player's partner id. Nothing in it is trusted: the id is kept only when it is a short
// run of letters, digits, '-' and '_', and what is logged of an answer is bounded and printable.
class PartnerAnswer {
public:
    // The saved id of a player who has none.
    static constexpr const char* kNoId = "-1";
    static constexpr std::size_t kMaximumIdLength = 64;
    static constexpr std::size_t kLoggedCharacters = 200;

    // The partner id in an answer: its "id", a string or a whole number, accepted when IsValidPartnerId;
    // otherwise nothing, and `why` says what was wrong.
    static std::optional<std::string> PartnerId(std::string_view answer, std::string& why);
    // Letters, digits, '-' and '_', at most kMaximumIdLength, and never the "no id" marker.
    static bool IsValidPartnerId(std::string_view id);
    // At most kLoggedCharacters of the text for the log, anything unprintable (and '\') as \xNN, and
    // the full size when it was cut.
    static std::string LogExcerpt(std::string_view text);
};
