#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The player's consent choice, kept in the preference store under its own key as a small versioned
// record: {"version":1,"ads":true,"time":1767225600}. A record of another version (the dialog asked
// something else then), or one that cannot be read, counts as no choice, so the player is asked again.
class ConsentChoice {
public:
    static constexpr const char* kKey = "ConsentChoice";
    static constexpr int kVersion = 1;

    // The stored answer for the ads (personalised ads allowed), if there is a current one.
    static std::optional<bool> Load();
    // Stores the answer and has the store write it to disk at once.
    static void Save(bool adsConsent);

    static std::optional<bool> Parse(const std::string& text);
    static std::string Format(bool adsConsent, std::int64_t utcSeconds);
};
