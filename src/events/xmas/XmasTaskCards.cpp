#include "events/xmas/XmasTaskCards.h"

#include <algorithm>
#include <deque>

namespace Xmas::TaskCards {

std::vector<size_t> Order(const std::vector<CardKey>& tasks) {
    std::deque<size_t> cards;
    std::vector<size_t> story;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].isStory)
            story.push_back(i);
        if (tasks[i].itemOnField)
            cards.push_front(i);
        else
            cards.push_back(i);
    }
    for (size_t i : story) {
        cards.erase(std::find(cards.begin(), cards.end(), i));
        cards.push_front(i);
    }
    return {cards.begin(), cards.end()};
}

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
    if (coolest && candidates[*coolest].ingredients == candidates[fewest].ingredients)
        return coolest;
    return fewest;
}

} // namespace Xmas::TaskCards
