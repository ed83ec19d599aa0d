// What the board, the inventory and the shop ask of the quests (implemented by QuestsFeature, found by
// injection): how an item is marked for them, which items the tasks in progress ask for, a quest's state, the
// balloons the quests in progress offer, the daily quests' refresh prices, and when the quests change.
// Without the quests on the scene no quest runs.
#pragma once

#include "items/data/EnumQuestItemMark.h"
#include "items/data/EnumQuestState.h"
#include "items/data/ItemTypeAndLevel.h"

#include "framework/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quests {

// What a quest in progress lets a balloon offer: its items, each with its price and discounted price
// (parallel lists, as authored).
struct QuestBalloons {
    std::string questId;
    std::vector<Items::Data::ItemTypeAndLevel> balloons;
    std::vector<int32_t> pricesWithDiscount;
    std::vector<int32_t> prices;
};

class IQuestsProgress {
public:
    virtual Views::EnumQuestItemMark QuestMarkOf(Items::Data::ItemTypeAndLevel identity) const = 0;
    // The items the task quests in progress ask for, quest by quest in progress order, each body in order.
    virtual std::vector<Items::Data::ItemTypeAndLevel> ItemsAskedByTasksInProgress() const = 0;
    virtual Data::EnumQuestState GetQuestState(const std::string& questId) const = 0;
    // The quests in progress that name balloon items, in progress order.
    virtual std::vector<QuestBalloons> BalloonsOfQuestsInProgress() const = 0;
    // The gems each refresh of the daily quests costs, in turn.
    virtual const std::vector<int32_t>& DailiesRefreshCosts() const = 0;
    // Calls handler for every applied change of a quest.
    [[nodiscard]] virtual framework::Connection SubscribeQuestChanged(std::function<void()> handler) = 0;
    // Calls handler once for every drained batch of quest changes (one whose requests all came to nothing
    // included).
    [[nodiscard]] virtual framework::Connection SubscribeQuestChangesApplied(std::function<void()> handler) = 0;

protected:
    ~IQuestsProgress() = default;
};

} // namespace Quests
