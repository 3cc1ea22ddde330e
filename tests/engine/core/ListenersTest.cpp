/*
 * Delivers a notification to a list of callbacks in the order they were added. Add registers a
 * listener without a handle, while Subscribe returns a Subscription whose end takes the listener
 * off the list. The tests end subscriptions in several ways, also in the middle of a notification,
 * and let a handle outlive its list.
 */
#include "engine/core/Listeners.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Listeners;
using Engine::Subscription;

TEST(ListenersTest, EveryListenerIsToldInTheOrderAdded) {
    Listeners<int> list;
    std::vector<std::string> heard;
    list.Add([&heard](int n) { heard.push_back("kept " + std::to_string(n)); });
    Subscription second =
        list.Subscribe([&heard](int n) { heard.push_back("subscribed " + std::to_string(n)); });
    list.Add([&heard](int n) { heard.push_back("later " + std::to_string(n)); });
    list.Notify(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept 7", "subscribed 7", "later 7"}))
        << "a new listener joins the others, it does not replace them";
    EXPECT_EQ(list.Count(), 3u);
}

TEST(ListenersTest, ASubscriptionEndsWithItsHandle) {
    struct Case {
        const char* label;
        void (*end)(Subscription&);
    };
    // In the "dropped" case the handle is moved into a local that dies as the lambda returns. The
    // moved-from handle must then report itself inactive, just as after a plain Remove.
    const Case cases[] = {
        {"removed", [](Subscription& s) { s.Remove(); }},
        {"replaced by an empty handle", [](Subscription& s) { s = Subscription{}; }},
        {"dropped", [](Subscription& s) { Subscription gone = std::move(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Listeners<> list;
        int calls = 0;
        Subscription subscription = list.Subscribe([&calls] { ++calls; });
        EXPECT_TRUE(subscription.Active());
        list.Notify();
        c.end(subscription);
        EXPECT_FALSE(subscription.Active());
        list.Notify();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(list.Count(), 0u);
    }
}

TEST(ListenersTest, AListenerThatLeavesWhileToldIsNotToldAgainAndAListGoneFirstIsHarmless) {
    // Lives outside the inner block so that it is destroyed after the list it subscribes to.
    Subscription later;
    int laterCalls = 0;
    {
        Listeners<> list;
        // Added first, so it runs first and takes `later` off the list while Notify is still going
        // through it.
        Subscription first = list.Subscribe([&later] { later.Remove(); });
        later = list.Subscribe([&laterCalls] { ++laterCalls; });
        list.Notify();
        list.Notify();
        EXPECT_EQ(laterCalls, 0) << "removed by the first listener before its turn";
        // The earlier handle was already removed, so a fresh one is needed for an active
        // subscription to be left when the list dies at the end of the block.
        later = list.Subscribe([&laterCalls] { ++laterCalls; });
    }
    EXPECT_FALSE(later.Active());
    later.Remove();
}

}  // namespace
