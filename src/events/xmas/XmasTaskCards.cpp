/*
 * Picks an index in two passes: a search for an item without ingredients, then one scan that
 * tracks both the fewest ingredients and the longest cooldown.
 */
#include "events/xmas/XmasTaskCards.h"

namespace Xmas::TaskCards {

std::optional<size_t> PriorityItemToHandIn(const std::vector<HandInCandidate>& candidates) {
    if (candidates.empty())
        return std::nullopt;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].ingredients == 0)
            return i;
    size_t fewest = 0;
    std::optional<size_t> coolest;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].ingredients < candidates[fewest].ingredients)
            fewest = i;
        if (candidates[i].cooldownLeftMinutes > 0 &&
            (!coolest || candidates[i].cooldownLeftMinutes > candidates[*coolest].cooldownLeftMinutes))
            coolest = i;
    }
    // Ingredients outweigh cooldown: given (1, 0 min), (1, 5 min), the second wins; add (3, 9 min)
    // and that is the coolest but holds too many, so the first is taken.
    if (coolest && candidates[*coolest].ingredients == candidates[fewest].ingredients)
        return coolest;
    return fewest;
}

} // namespace Xmas::TaskCards
