// The core features' typed event: subscription order, changes of the handler list during a raise, and
// connections that end with their owner or outlive the event.

#include "core/save/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Event, RaisesHandlersInSubscriptionOrderWithTheArguments) {
    Core::Event<int, const std::string&> event;
    std::vector<std::string> calls;
    Core::Connection first =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    Core::Connection second =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });

    event.Invoke(7, "x");

    EXPECT_EQ(calls, (std::vector<std::string>{"ax7", "bx7"}));
}

TEST(Event, AHandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    Core::Event<> event;
    int late = 0;
    std::optional<Core::Connection> added;
    Core::Connection adder = event.Subscribe([&] {
        if (!added)
            added = event.Subscribe([&] { ++late; });
    });

    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, AHandlerDroppedDuringARaiseIsNotCalledAgain) {
    Core::Event<> event;
    int secondCalls = 0;
    Core::Connection second;
    Core::Connection first = event.Subscribe([&] { second.Disconnect(); });
    second = event.Subscribe([&] { ++secondCalls; });

    event.Invoke();
    event.Invoke();

    EXPECT_EQ(secondCalls, 0);
    EXPECT_FALSE(second.IsConnected());
}

TEST(Event, AConnectionEndsWithItsOwnerAndMayOutliveTheEvent) {
    int calls = 0;
    auto event = std::make_unique<Core::Event<>>();
    {
        Core::Connection scoped = event->Subscribe([&] { ++calls; });
        event->Invoke();
    }
    event->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event->HasSubscribers());

    Core::Connection survivor = event->Subscribe([&] { ++calls; });
    event.reset();
    survivor.Disconnect(); // the event is gone: nothing to do, nothing to crash
    EXPECT_FALSE(survivor.IsConnected());
}

TEST(Event, AnExceptionLeavesTheRaiseAndReachesTheRaiser) {
    Core::Event<> event;
    int after = 0;
    Core::Connection failing = event.Subscribe([] { throw std::runtime_error("handler failed"); });
    Core::Connection behind = event.Subscribe([&] { ++after; });

    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

} // namespace
