#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace VornTemplates::Domino::Model {

// List operations the deal relies on. Both work in place and hand back the list they were given.
class IListExtensions {
public:
    // Fisher-Yates on the engine's global generator: every order is equally likely, so a run with a
    // fixed seed deals the same hands.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& ts) {
        const int n = static_cast<int>(ts.size());
        for (int k = 0; k + 1 < n; ++k) {
            const int j = Engine::Random::Range(k, n);
            if (j != k) {
                std::swap(ts[static_cast<std::size_t>(k)], ts[static_cast<std::size_t>(j)]);
            }
        }
        return ts;
    }

    // Drops from `ts` every element equal to one in `match`, keeping the order of the rest.
    template <typename T>
    static std::vector<T>& RemoveSameItemList(std::vector<T>& ts, const std::vector<T>& match) {
        if (match.empty()) {
            return ts;
        }
        if (&ts == &match) {
            ts.clear();
            return ts;
        }
        ts.erase(std::remove_if(ts.begin(), ts.end(),
                                [&match](const T& item) {
                                    return std::find(match.begin(), match.end(), item) != match.end();
                                }),
                 ts.end());
        return ts;
    }
};

}  // namespace VornTemplates::Domino::Model
