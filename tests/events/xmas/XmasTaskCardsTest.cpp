// The Christmas task cards' rule: which matching item a task takes.
#include "events/xmas/XmasTaskCards.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Xmas::TaskCards::HandInCandidate;

// Runs a table of candidate lists through PriorityItemToHandIn and compares the returned index,
// where an empty list has to give nullopt. A candidate's first number decides before its second:
// {1, 0} beats {2, 30}. Only among equal first numbers does the larger second one win, and a full
// tie goes to the earliest index.
TEST(XmasTaskCards, TheHandedInItemIsTheOneWhoseLossCostsLeast) {
    struct Case {
        const char* name;
        std::vector<HandInCandidate> candidates;
        std::optional<size_t> chosen;
    };
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"one holding none wins", {{2, 0}, {0, 0}}, 1},
        {"the first holding none", {{0, 5}, {0, 0}}, 0},
        {"fewest ingredients over a longer cooldown with more", {{1, 0}, {2, 30}}, 0},
        {"equal ingredients: the one cooling down", {{1, 0}, {1, 3}}, 1},
        {"equal ingredients: the longest cooldown", {{1, 2}, {1, 9}, {1, 4}}, 1},
        {"no cooldown: the first of the fewest", {{2, 0}, {1, 0}, {1, 0}}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Xmas::TaskCards::PriorityItemToHandIn(c.candidates), c.chosen) << c.name;
}

} // namespace
