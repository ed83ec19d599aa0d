// What the energy feature keeps in the saved game: the balance and its refill clock, energy bought with
// emeralds and for ads, the energy lottery and the infinite-energy period. Ticks are 100-nanosecond counts
// of the game clock.
#pragma once

#include <cstdint>

namespace Energy::Data {

struct EnergyStoredData {
    int64_t lastEnergyGainTicks = 0;
    int32_t energy = 0;
    int32_t energyBoughtByEmeraldsCount = 0;
    int64_t lastEnergyBoughtByEmeraldsTicks = 0;
    int32_t lotteryPlayedCount = 0;
    int64_t lotteryReadyTicks = 0;
    int64_t lotteryPlayedTicks = 0;
    bool lotteryPlayedOnce = false;
    bool infiniteEnergyEnabled = false;
    // Written by older builds only (when infinite energy was switched on); read by the start-up fix.
    int64_t infiniteEnergyEnabledTicks = 0;
    // Despite the name, the end time of the infinite-energy period.
    int64_t infiniteEnergyLeftTicks = 0;
    int32_t rewardedForEnergyWatchCount = 0;
    bool lastAdWatchIsNotPayer = false;
    bool subscriptionEnergyValidated = false;

    template <class V> void Fields(V& v) {
        v("lastEnergyGainTicks", lastEnergyGainTicks);
        v("energy", energy);
        v("energyBoughtByEmeraldsCount", energyBoughtByEmeraldsCount);
        v("lastEnergyBoughtByEmeraldsTicks", lastEnergyBoughtByEmeraldsTicks);
        v("lotteryPlayedCount", lotteryPlayedCount);
        v("lotteryReadyTicks", lotteryReadyTicks);
        v("lotteryPlayedTicks", lotteryPlayedTicks);
        v("lotteryPlayedOnce", lotteryPlayedOnce);
        v("infiniteEnergyEnabled", infiniteEnergyEnabled);
        v("infiniteEnergyEnabledTicks", infiniteEnergyEnabledTicks);
        v("infiniteEnergyLeftTicks", infiniteEnergyLeftTicks);
        v("rewardedForEnergyWatchCount", rewardedForEnergyWatchCount);
        v("lastAdWatchIsNotPayer", lastAdWatchIsNotPayer);
        v("subscriptionEnergyValidated", subscriptionEnergyValidated);
    }
};

} // namespace Energy::Data
