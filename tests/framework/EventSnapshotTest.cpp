// A raise walks the handlers it found when it started, however many there are (a few are held on the stack,
// more on the heap): each is called once in order, one added during the raise waits for the next, one dropped
// during it is not called.
#include "framework/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(EventSnapshot, EveryCountOfHandlersIsRaisedInOrderWithChangesDuringARaiseForTheNext) {
    for (int count : {1, 2, 7, 8, 9, 20}) {
        framework::Event<int> event;
        std::vector<int> calls;
        std::vector<std::unique_ptr<framework::Connection>> connections;
        for (int i = 0; i < count; ++i)
            connections.push_back(std::make_unique<framework::Connection>(event.Subscribe([&, i](int raise) {
                calls.push_back(raise * 100 + i);
                // The first handler drops the last one and adds another, both during the first raise.
                if (i == 0 && raise == 1) {
                    connections.back()->Disconnect();
                    connections.push_back(std::make_unique<framework::Connection>(
                        event.Subscribe([&](int r) { calls.push_back(r * 100 + 99); })));
                }
            })));
        event.Invoke(1);
        event.Invoke(2);

        std::vector<int> expected;
        for (int i = 0; i < count - 1; ++i)
            expected.push_back(100 + i);
        for (int i = 0; i < count - 1; ++i)
            expected.push_back(200 + i);
        expected.push_back(299);
        if (count == 1)
            expected = {100, 299};
        EXPECT_EQ(calls, expected) << count << " handlers";
    }
}
