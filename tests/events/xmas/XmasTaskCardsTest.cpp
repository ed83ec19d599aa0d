// The Christmas task cards' rules: the order of the cards, and which matching item a task takes.
#include "events/xmas/XmasTaskCards.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Xmas::TaskCards::CardKey;
using Xmas::TaskCards::HandInCandidate;

TEST(XmasTaskCards, StoryTasksComeFirstThenRoomTasksThatCanBeHandedInThenTheOthers) {
    // S = story, R = room task whose item is on the board, r = room task without its item.
    const auto keys = [](const std::string& kinds) {
        std::vector<CardKey> tasks;
        for (char kind : kinds)
            tasks.push_back({kind == 'S' || kind == 's', kind == 'R' || kind == 'S'});
        return tasks;
    };
    struct Case {
        std::string tasks;
        std::vector<size_t> order;
    };
    const Case cases[] = {
        {"", {}},
        {"r", {0}},
        {"rrr", {0, 1, 2}}, // the others, first added first
        {"RRR", {2, 1, 0}}, // on the board, last added first
        {"rRrR", {3, 1, 0, 2}},
        {"sSs", {2, 1, 0}}, // story tasks last added first, whether their item is there or not
        {"rSRrs", {4, 1, 2, 0, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Xmas::TaskCards::Order(keys(c.tasks)), c.order) << c.tasks;
}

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
