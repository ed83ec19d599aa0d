// The core features' typed event: subscription order, changes of the handler list during a raise, and
// connections that end with their owner or outlive the event.

#include "framework/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Event, RaisesHandlersInSubscriptionOrderWithTheArguments) {
    framework::Event<int, const std::string&> event;
    std::vector<std::string> calls;
    // Both connections are kept in variables; a dropped one would end its subscription before the
    // raise.
    framework::Connection first =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    framework::Connection second =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });

    event.Invoke(7, "x");

    EXPECT_EQ(calls, (std::vector<std::string>{"ax7", "bx7"}));
}

TEST(Event, AHandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    framework::Event<> event;
    int late = 0;
    // Lives outside the handler, so the new subscription outlasts the raise that made it. The test
    // for an empty optional adds it only once, which is why the second raise counts exactly 1.
    std::optional<framework::Connection> added;
    framework::Connection adder = event.Subscribe([&] {
        if (!added)
            added = event.Subscribe([&] { ++late; });
    });

    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, AHandlerDroppedDuringARaiseIsNotCalledAgain) {
    framework::Event<> event;
    int secondCalls = 0;
    framework::Connection second;
    // The handler refers to the variable, which is filled on the next line, before the first
    // raise. Being first in order, it drops the other handler before that one's turn in the same
    // raise.
    framework::Connection first = event.Subscribe([&] { second.Disconnect(); });
    second = event.Subscribe([&] { ++secondCalls; });

    event.Invoke();
    event.Invoke();

    EXPECT_EQ(secondCalls, 0);
    EXPECT_FALSE(second.IsConnected());
}

TEST(Event, AConnectionEndsWithItsOwnerAndMayOutliveTheEvent) {
    int calls = 0;
    auto event = std::make_unique<framework::Event<>>();
    {
        framework::Connection scoped = event->Subscribe([&] { ++calls; });
        event->Invoke();
    }
    // The scoped connection is gone, so this raise reaches nobody and the count stays at 1.
    event->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event->HasSubscribers());

    framework::Connection survivor = event->Subscribe([&] { ++calls; });
    event.reset();
    survivor.Disconnect(); // the event is gone: nothing to do, nothing to crash
    EXPECT_FALSE(survivor.IsConnected());
}

TEST(Event, AnExceptionLeavesTheRaiseAndReachesTheRaiser) {
    framework::Event<> event;
    int after = 0;
    framework::Connection failing = event.Subscribe([] { throw std::runtime_error("handler failed"); });
    // Subscribed after the failing handler, so it is next in order; its count of 0 shows that the
    // exception ends the raise instead of being held back until all have run.
    framework::Connection behind = event.Subscribe([&] { ++after; });

    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

} // namespace
