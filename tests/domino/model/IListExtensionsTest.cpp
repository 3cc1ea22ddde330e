#include "domino/model/IListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/EngineFixture.h"

namespace {

using VornTemplates::Domino::Model::IListExtensions;

// The shuffle draws from the runtime's generator.
class IListExtensionsTest : public EngineFixture {};

TEST_F(IListExtensionsTest, ShuffleLeavesShortListsAndReturnsTheSameList) {
    std::vector<int> empty;
    std::vector<int> one = {7};
    EXPECT_EQ(&IListExtensions::Shuffle(empty), &empty);
    EXPECT_TRUE(empty.empty());
    IListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(IListExtensionsTest, ShuffleKeepsTheElements) {
    Engine::Random::Seed(7);
    std::vector<int> values(28);
    for (int i = 0; i < 28; ++i) {
        values[static_cast<std::size_t>(i)] = i;
    }
    std::vector<int> shuffled = values;
    IListExtensions::Shuffle(shuffled);
    EXPECT_NE(shuffled, values);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, values);
}

// Counts how often each order of a small list comes out and compares with an even spread through a
// chi-square statistic. The seed is fixed, so the check is repeatable.
double ChiSquareOfOrders(int size, int runs) {
    Engine::Random::Seed(20240611);
    std::map<std::vector<int>, int> counts;
    for (int run = 0; run < runs; ++run) {
        std::vector<int> list(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            list[static_cast<std::size_t>(i)] = i;
        }
        ++counts[IListExtensions::Shuffle(list)];
    }
    int orders = 1;
    for (int i = 2; i <= size; ++i) {
        orders *= i;
    }
    EXPECT_EQ(static_cast<int>(counts.size()), orders) << "every order must be reachable";
    const double expected = static_cast<double>(runs) / orders;
    double chi = 0.0;
    for (const auto& [order, count] : counts) {
        chi += (count - expected) * (count - expected) / expected;
    }
    return chi;
}

TEST_F(IListExtensionsTest, ShuffleMakesEveryOrderEquallyLikely) {
    // Critical values at p = 0.001: 10.83 for 1 degree of freedom, 20.52 for 5, 49.73 for 23.
    EXPECT_LT(ChiSquareOfOrders(2, 20000), 10.83);
    EXPECT_LT(ChiSquareOfOrders(3, 60000), 20.52);
    EXPECT_LT(ChiSquareOfOrders(4, 96000), 49.73);
}

TEST_F(IListExtensionsTest, RemoveSameItemListKeepsTheOrderOfTheRest) {
    struct Case {
        std::vector<std::string> ts, match, expected;
    };
    const std::vector<Case> cases = {
        {{"a", "b", "c", "d", "e"}, {"d", "a"}, {"b", "c", "e"}},  // match in another order
        {{"a", "b", "c"}, {"x", "b", "y"}, {"a", "c"}},            // absent elements are ignored
        {{"a", "b", "c"}, {}, {"a", "b", "c"}},                    // empty match
        {{"a", "b", "a", "c", "a"}, {"a"}, {"b", "c"}},            // every equal element goes
        {{"a", "b"}, {"a", "b"}, {}},
    };
    for (Case c : cases) {
        const std::vector<std::string> match = c.match;
        EXPECT_EQ(&IListExtensions::RemoveSameItemList(c.ts, c.match), &c.ts);
        EXPECT_EQ(c.ts, c.expected);
        EXPECT_EQ(c.match, match);
    }
}

TEST_F(IListExtensionsTest, RemoveSameItemListComparesObjectsByIdentity) {
    int first = 1;
    int twin = 1;  // equal value, different object
    int other = 2;
    std::vector<int*> ts = {&first, &twin, &other};
    IListExtensions::RemoveSameItemList(ts, std::vector<int*>{&first});
    EXPECT_EQ(ts, (std::vector<int*>{&twin, &other}));
    IListExtensions::RemoveSameItemList(ts, ts);
    EXPECT_TRUE(ts.empty());
}

}  // namespace
