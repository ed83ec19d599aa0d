/*
 * Queues energy transactions with their sources until a consumer takes them all in posting order.
 * A transaction arrives through PostTransaction or by direct assignment to the public field, and
 * the last queued pointer tells the two apart. The energy limit is worked out on each call from
 * the subscription state.
 */
#include "resources/energy/EnergyFeature.h"

#include "shop/subscription/SubscriptionFeature.h"

#include "platform/core/GameObject.h"

#include <utility>

namespace Energy {

EnergyFeature::EnergyFeature() = default;
EnergyFeature::~EnergyFeature() = default;

int32_t EnergyFeature::MaxEnergy() const {
    return IsSubscriptionActive() ? settings.maxEnergyWithSubscription : settings.maxEnergy;
}

bool EnergyFeature::IsSubscriptionActive() const {
    const Subscription::SubscriptionFeature* subscription = _subscription.Get();
    return subscription && subscription->isActive;
}

void EnergyFeature::PostTransaction(Data::EnergyTransactionPtr transaction,
                                    platform::Ref<platform::GameObject> source) {
    if (!transaction)
        return;
    energyTransaction = transaction;
    energySource = source;
    _lastQueued = transaction;
    _pending.push_back({std::move(transaction), std::move(source)});
}

std::vector<EnergyFeature::PendingTransaction> EnergyFeature::TakePendingTransactions() {
    // Picks up a directly assigned transaction. The comparison is by pointer, so assigning the
    // same object again is not noticed.
    if (energyTransaction && energyTransaction != _lastQueued) {
        _lastQueued = energyTransaction;
        _pending.push_back({energyTransaction, energySource});
    }
    // Handing over the list also empties it, so each entry is delivered once.
    return std::exchange(_pending, {});
}

bool EnergyFeature::HasPendingTransactions() const {
    return !_pending.empty() || (energyTransaction && energyTransaction != _lastQueued);
}

} // namespace Energy
