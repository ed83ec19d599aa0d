// The Christmas tasks' cards as pure rules: the order the cards stand in, and which of the matching items on
// the Christmas board a task takes when it is handed in.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace Xmas::TaskCards {

struct CardKey {
    // A story task (its character is not the room).
    bool isStory = false;
    // An opened item of its kind lies on the Christmas board.
    bool itemOnField = false;
};

// The indices of the tasks (given in caretaker order) as the cards stand from the top: story tasks (last
// added first), then room tasks whose item is on the board (last added first), then the other room tasks
// (first added first).
std::vector<size_t> Order(const std::vector<CardKey>& tasks);

struct HandInCandidate {
    // Recipe ingredients the item holds.
    size_t ingredients = 0;
    // Cooldown time left, in minutes.
    float cooldownLeftMinutes = 0.0f;
};

// The item a task takes, among the matching items in board order: the first that holds no ingredients; else
// the one cooling down longest when it holds as few ingredients as the one holding fewest, else the one
// holding fewest (the first on a tie). None when there is no candidate.
std::optional<size_t> PriorityItemToHandIn(const std::vector<HandInCandidate>& candidates);

} // namespace Xmas::TaskCards
