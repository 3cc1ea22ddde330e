/*
 * Keeps the player's two menu choices as plain integers in the preference store and turns what
 * comes back into values the rules accept. Numbers are checked when they are loaded, not when they
 * are stored, so the loaders are where a bad one gives way to a default. The two Next functions
 * only compute the following choice; storing it takes a separate call.
 */
#include "domino/controller/MatchOptions.h"

#include <iterator>

#include "engine/platform/Preferences.h"

namespace VornTemplates::Domino::Controller {

Model::Variant MatchOptions::LoadVariant() {
    const int stored =
        Engine::Preferences::Store().GetInt(K_VARIANT_PREFS_KEY, static_cast<int>(Model::Variant::AllFives));
    return Model::VariantFromNumber(stored).value_or(Model::Variant::AllFives);
}

void MatchOptions::StoreVariant(Model::Variant variant) {
    Engine::Preferences::Store().SetInt(K_VARIANT_PREFS_KEY, static_cast<int>(variant));
}

std::optional<std::int32_t> MatchOptions::LoadTarget() {
    // The default 0 is also what StoreTarget writes for no choice. It fails TargetAllowed, so both
    // cases load as no target.
    const int stored = Engine::Preferences::Store().GetInt(K_TARGET_PREFS_KEY, 0);
    if (!Model::Rules::TargetAllowed(stored)) {
        return std::nullopt;
    }
    return stored;
}

void MatchOptions::StoreTarget(std::optional<std::int32_t> target) {
    Engine::Preferences::Store().SetInt(K_TARGET_PREFS_KEY, target.value_or(0));
}

Model::Variant MatchOptions::Next(Model::Variant variant) {
    const auto all = Model::AllVariants();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == variant) {
            // The modulo takes the last variant back to the first.
            return all[(i + 1) % all.size()];
        }
    }
    return Model::Variant::AllFives;
}

std::optional<std::int32_t> MatchOptions::Next(std::optional<std::int32_t> target, std::int32_t own) {
    // Where the ring stands: before the first fixed target while the variant's own is chosen.
    std::size_t next = 0;
    if (target) {
        // A target that is not in kTargets stays at the end, so the next step returns to the
        // variant's own.
        next = std::size(kTargets);
        for (std::size_t i = 0; i < std::size(kTargets); ++i) {
            if (kTargets[i] == *target) {
                next = i + 1;
            }
        }
    }
    // With `own` 100 and target 50, `next` starts at 1, 100 is skipped and 150 is returned. From
    // 250 it starts at 4, the loop does not run, and the ring is back at the variant's own.
    for (; next < std::size(kTargets); ++next) {
        if (kTargets[next] != own) {
            return kTargets[next];
        }
    }
    return std::nullopt;
}

std::int32_t MatchOptions::TargetFor(Model::Variant variant, std::optional<std::int32_t> chosen,
                                     std::int32_t allFivesTarget) {
    if (chosen) {
        return *chosen;
    }
    return variant == Model::Variant::AllFives ? allFivesTarget : Model::Rules::For(variant).defaultTarget;
}

std::string MatchOptions::VariantLabel(Model::Variant variant) {
    return std::string("Rules: ") + Model::VariantTitle(variant);
}

std::string MatchOptions::TargetLabel(std::int32_t target) {
    return "Target: " + std::to_string(target);
}

}  // namespace VornTemplates::Domino::Controller
