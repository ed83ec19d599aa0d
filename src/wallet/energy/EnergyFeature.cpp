/*
 * Queues energy changes for the energy logic and answers the rules of the get-more-energy window
 * from the saved counters and the authored tables. Posting fills both the queue and the single
 * slot; taking empties the queue and also picks up a transaction that was stored only in the slot.
 * The balance itself is not touched here. Counters may lie outside their tables, so the lookups
 * bring them into range first.
 */
#include "wallet/energy/EnergyFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <utility>

namespace Energy {

EnergyFeature::EnergyFeature() = default;
EnergyFeature::~EnergyFeature() = default;

int32_t EnergyFeature::MaxEnergy() const {
    return IsSubscriptionActive() ? settings.maxEnergyWithSubscription : settings.maxEnergy;
}

bool EnergyFeature::IsSubscriptionActive() const {
    // The lookup may find no subscription; that counts as inactive, and MaxEnergy then gives the
    // ordinary maximum.
    const Subscription::ISubscriptionStatus* subscription =
        _missing.Find(_subscription, "IsSubscriptionActive", "ISubscriptionStatus", this);
    return subscription && subscription->IsActive();
}

bool EnergyFeature::GetMoreEnergyRewardedAdReady(bool adLoaded, bool isPayer) const {
    if (!adLoaded)
        return false;
    if (isPayer)
        return rewardedForEnergyWatchCount == 0;
    // With three entries in energyForAd, counts 0, 1 and 2 are ready and 3 is not. The sign is
    // tested first because a negative count would turn into a huge size_t.
    return rewardedForEnergyWatchCount >= 0 &&
           static_cast<size_t>(rewardedForEnergyWatchCount) < settings.energyForAd.size();
}

int32_t EnergyFeature::EnergyAmountForGetMoreEnergyRewardedAd(bool isPayer) const {
    if (isPayer)
        return settings.energyForAdForPayers;
    const auto& amounts = settings.energyForAd;
    if (amounts.empty())
        return 0;
    // The length is signed so that the remainder keeps its sign: with three entries, a count of -1
    // gives -1, then 2, and picks the last entry; a count of 4 picks entry 1.
    const auto length = static_cast<int64_t>(amounts.size());
    // A negative counter (a damaged save) still picks an entry.
    const int64_t index = ((static_cast<int64_t>(rewardedForEnergyWatchCount) % length) + length) % length;
    return amounts[static_cast<size_t>(index)];
}

int32_t EnergyFeature::EmeraldsForNextEnergyPurchase() const {
    const auto& prices = settings.emeraldsForEnergy;
    // Also guards the clamp below, whose upper bound would be -1 for an empty table.
    if (prices.empty())
        return 0;
    // A counter outside the table (a damaged save or a shorter table) takes the nearest entry.
    const size_t index = std::clamp<int64_t>(energyBoughtByEmeraldsCount, 0, static_cast<int64_t>(prices.size()) - 1);
    return prices[index];
}

bool EnergyFeature::IsEnergyPurchaseDayOver(int64_t now) const {
    // Rounds the last purchase down to the start of its day. A purchase at 15:00 on day 5 is over
    // only once `now` is more than one millisecond past the start of day 6.
    const int64_t midnight = lastEnergyBoughtByEmeraldsTicks - lastEnergyBoughtByEmeraldsTicks % platform::TicksPerDay;
    return now > midnight + platform::TicksPerDay + platform::TicksPerMillisecond;
}

void EnergyFeature::CountEnergyPurchase(int64_t now) {
    const auto last =
        static_cast<int32_t>(settings.emeraldsForEnergy.empty() ? 0 : settings.emeraldsForEnergy.size() - 1);
    // With three prices the counter goes 0, 1, 2 and then stays at 2; with an empty table it stays
    // at 0.
    energyBoughtByEmeraldsCount = std::clamp(energyBoughtByEmeraldsCount + 1, 0, last);
    lastEnergyBoughtByEmeraldsTicks = now;
}

void EnergyFeature::PostTransaction(Data::EnergyTransactionPtr transaction,
                                    platform::Ref<platform::GameObject> source) {
    if (!transaction)
        return;
    energyTransaction = transaction;
    energySource = source;
    // Marks the slot's object as queued, so TakePendingTransactions does not add it a second time.
    _lastQueued = transaction;
    _pending.push_back({std::move(transaction), std::move(source)});
}

std::vector<EnergyFeature::PendingTransaction> EnergyFeature::TakePendingTransactions() {
    // Compares the objects' addresses, not their contents: an equal change in a new object counts
    // as new, while storing the same object again does not.
    if (energyTransaction && energyTransaction != _lastQueued) {
        _lastQueued = energyTransaction;
        _pending.push_back({energyTransaction, energySource});
    }
    // Leaves the queue empty, so each transaction is handed out once and one posted afterwards
    // waits for the next call.
    return std::exchange(_pending, {});
}

bool EnergyFeature::HasPendingTransactions() const {
    // Must keep the same slot condition as TakePendingTransactions, or the two would disagree
    // about a transaction stored only in the slot.
    return !_pending.empty() || (energyTransaction && energyTransaction != _lastQueued);
}

} // namespace Energy
