// What the tests of the chests' producers read: every batch sent to the chests so far, in the order sent,
// whether the chests have taken it in yet (the record) or it still waits in the queue for their next drain.
#pragma once

#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"

#include <vector>

namespace chesttest {

inline std::vector<Items::Data::ItemsToChestTransaction> SentChestBatches(const Items::Logic::ItemsFeature& items) {
    std::vector<Items::Data::ItemsToChestTransaction> sent;
    for (const auto& batch : items.ItemsToChestTransactions())
        if (batch)
            sent.push_back(*batch);
    const auto& queued = items.QueuedChestBatches();
    sent.insert(sent.end(), queued.begin(), queued.end());
    return sent;
}

} // namespace chesttest
