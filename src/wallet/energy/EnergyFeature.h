// The energy meter's facade: the balance and its shown copy, the pending transactions, the maximum, the
// refill clock, infinite energy, the counter's scene references and the state of the get-more-energy window
// and the lottery, which other features read and write. EnergyLogic applies the pending transactions and
// runs the refill.
//
// Every change of energy is posted as a new EnergyTransaction with PostTransaction; the energy logic applies
// every posted transaction exactly once, in the order posted, at its next update, and raises OnEnergyChanged
// for each. A producer that only stores its transaction in `energyTransaction` (the single slot) is served
// too, but two such stores in one frame keep only the later: post instead.
#pragma once

#include "wallet/energy/EnergySettings.h"
#include "wallet/energy/EnergyTransaction.h"

#include "wallet/subscription/ISubscriptionStatus.h"

#include "framework/Event.h"
#include "framework/GuardedEvent.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace platform {
class GameObject;
}

namespace Energy {

class EnergyViewRefs;

class EnergyFeature : public framework::SingleBehaviour {
public:
    // A posted transaction with the zone its fly effect starts from (none = the effect's default zone).
    struct PendingTransaction {
        Data::EnergyTransactionPtr transaction;
        platform::Ref<platform::GameObject> source;
    };

    EnergyFeature();
    ~EnergyFeature() override;

    EnergySettings settings;
    platform::Ref<EnergyViewRefs> energyView;

    // The balance; may exceed the maximum and is never clamped here.
    int32_t energy = 0;
    // What the counters show: it falls with the balance at once and rises as the fly pieces land.
    int32_t energyVisible = 0;
    // The single slot: the transaction posted last (none before the first).
    Data::EnergyTransactionPtr energyTransaction;
    // Where the fly effect of the slot's transaction starts. While OnEnergyChanged is raised it is the zone
    // of the transaction being announced.
    platform::Ref<platform::GameObject> energySource;
    // Raised once per applied transaction; a listener that fails is logged and the others still hear it.
    framework::GuardedEvent<const Data::EnergyTransactionPtr&> OnEnergyChanged{"OnEnergyChanged"};

    // Ticks of the local game clock: the start of the running refill period.
    int64_t lastEnergyGainTicks = 0;
    // While true, spending is not applied.
    bool infiniteEnergyEnabled = false;
    // Ticks of the local game clock at which infinite energy ends.
    int64_t InfinityEnergyEndTime = 0;

    // --- the get-more-energy window's state ---
    int32_t energyBoughtByEmeraldsCount = 0;
    int64_t lastEnergyBoughtByEmeraldsTicks = 0;
    int32_t rewardedForEnergyWatchCount = 0;
    bool isGetMoreEnergyWatched = false;
    bool lastAdWatchIsNotPayer = false;
    bool subscriptionEnergyValidated = false;

    // --- the lottery's state ---
    int32_t lotteryPlayedCount = 0;
    int32_t energyForLastLottery = 0;
    int64_t lotteryReadyTicks = 0;
    // Minutes.
    float lotteryCooldown = 0;
    int64_t lotteryPlayedTicks = 0;
    bool lotteryPlayedOnce = false;
    bool lotteryPlayed = false;
    bool lotteryIsPlayingEffects = false;
    bool lotteryWasPlayedAtLastViewOpen = false;

    // Written by the subscription: unlocked and not active.
    bool isSubscriptionOfferActive = false;

    // The maximum the refill fills up to: the subscription's while it is active.
    int32_t MaxEnergy() const;
    bool IsSubscriptionActive() const;

    // --- the get-more-energy window's rules ---
    // The ad tile offers energy: an ad is loaded and the run of ads is not used up (a payer gets one ad per
    // run, any other player one per entry of energyForAd).
    bool GetMoreEnergyRewardedAdReady(bool adLoaded, bool isPayer) const;
    // The energy the next rewarded ad of the window gives.
    int32_t EnergyAmountForGetMoreEnergyRewardedAd(bool isPayer) const;
    // The emerald price of the next energy purchase today; 0 when the price table is empty.
    int32_t EmeraldsForNextEnergyPurchase() const;
    // The purchase counter starts over: `now` is past the local midnight after the last purchase.
    bool IsEnergyPurchaseDayOver(int64_t now) const;
    // Counts a completed purchase at `now`: the next price is the next entry, the last one repeating.
    void CountEnergyPurchase(int64_t now);

    // Posts a change of energy; it is applied at the energy logic's next update, after every earlier one.
    void PostTransaction(Data::EnergyTransactionPtr transaction, platform::Ref<platform::GameObject> source = {});
    // Takes every posted transaction, oldest first (a transaction stored only in the slot comes last). For
    // the energy logic.
    std::vector<PendingTransaction> TakePendingTransactions();
    bool HasPendingTransactions() const;

private:
    framework::Inject<Subscription::ISubscriptionStatus> _subscription{this};
    framework::MissingImplementation _missing{"EnergyFeature"};
    std::vector<PendingTransaction> _pending;
    // The slot's object when it was last queued, so a slot store is queued once.
    Data::EnergyTransactionPtr _lastQueued;
};

} // namespace Energy
