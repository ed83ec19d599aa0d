// The Christmas tasks' cards as a pure rule: which of the matching items on the Christmas board a task takes
// when it is handed in.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace Xmas::TaskCards {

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
