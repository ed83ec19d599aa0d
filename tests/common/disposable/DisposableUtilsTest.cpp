// The reset of listed members: each listed member takes a new value of its type, a list held by pointer a
// new empty list, and members that are not listed keep theirs.
#include "common/disposable/DisposableUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct EventState {
    int stars = 5;
    bool started = true;
    std::vector<int> rewards{1, 2};
    std::shared_ptr<std::vector<std::string>> tasks = std::make_shared<std::vector<std::string>>(1, "bake");
    std::shared_ptr<int> nextReward = std::make_shared<int>(3);
    std::string name = "bakery";
    int eventId = 7;

    template <class V> void DisposableMembers(V& v) {
        v(stars);
        v(started);
        v(rewards);
        v(tasks);
        v(nextReward);
        v(name);
    }
};

} // namespace

TEST(DisposableUtils, ResetsEveryListedMemberAndLeavesTheOthers) {
    EventState state;
    const auto oldTasks = state.tasks;
    Common::Disposable::DisposableUtils::Dispose(state);
    EXPECT_EQ(state.stars, 0);
    EXPECT_FALSE(state.started);
    EXPECT_TRUE(state.rewards.empty());
    ASSERT_NE(state.tasks, nullptr) << "a list becomes a new empty list, not none";
    EXPECT_TRUE(state.tasks->empty());
    EXPECT_EQ(oldTasks->size(), 1u) << "holders of the old list still see its elements";
    EXPECT_EQ(state.nextReward, nullptr);
    EXPECT_TRUE(state.name.empty());
    EXPECT_EQ(state.eventId, 7);
}
