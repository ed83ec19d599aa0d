// The framework's hook event: who a raise reaches when subscribers come and go, also during a raise and
// from another thread.
#include "framework/HookEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using framework::HookEvent;
using framework::InternalMethodMetadata;

TEST(HookEvent, ARaiseReachesTheSubscribersOfItsStartInTheirOrder) {
    HookEvent event;
    const InternalMethodMetadata hook{framework::ExecuteType::Update, nullptr, "Tick"};
    event.Raise(hook); // nobody listens: nothing happens
    std::vector<int> heard;
    int third = 0;
    const int first = event.Subscribe([&](const InternalMethodMetadata& m) {
        EXPECT_EQ(m.MethodName(), "Tick");
        heard.push_back(1);
    });
    int second = 0;
    second = event.Subscribe([&](const InternalMethodMetadata&) {
        heard.push_back(2);
        // Changes during a raise take effect from the next one.
        event.Unsubscribe(second);
        if (!third)
            third = event.Subscribe([&](const InternalMethodMetadata&) { heard.push_back(3); });
    });
    event.Raise(hook);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    heard.clear();
    event.Raise(hook);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    heard.clear();
    event.Unsubscribe(first);
    event.Unsubscribe(third);
    event.Unsubscribe(12345); // an unknown id changes nothing
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(hook);
    EXPECT_TRUE(heard.empty());
}

TEST(HookEvent, SubscribersComingAndGoingOnAnotherThreadLeaveEveryRaiseWhole) {
    HookEvent event;
    std::atomic<int> kept{0};
    event.Subscribe([&](const InternalMethodMetadata&) { kept.fetch_add(1, std::memory_order_relaxed); });
    std::atomic<bool> done{false};
    std::thread churn([&] {
        for (int i = 0; i < 200; ++i)
            event.Unsubscribe(event.Subscribe([](const InternalMethodMetadata&) {}));
        done = true;
    });
    int raises = 0;
    const InternalMethodMetadata hook;
    while (!done || raises < 200) {
        event.Raise(hook);
        ++raises;
    }
    churn.join();
    EXPECT_EQ(kept.load(), raises) << "the lasting subscriber hears every raise";
}
