// The energy meter's authored values: the maxima with and without the subscription, the refill period in
// seconds (one point per period), what a double-tapped bean gives per level (index level - 1), and the
// get-more-energy window's amounts and prices, and the energy lottery's. Read from "data/resources/energy.json".
#pragma once

#include "wallet/energy/LotterySettings.h"

#include <cstdint>
#include <vector>

namespace Energy {

struct EnergySettings {
    int32_t maxEnergy = 0;
    int32_t maxEnergyWithSubscription = 0;
    std::vector<int32_t> energyForBeansDoubleTapped;
    // Seconds; must be positive.
    int32_t energyRefillDelay = 0;
    std::vector<int32_t> energyForAd;
    int32_t energyForAdForPayers = 0;
    int32_t energyForEmeralds = 0;
    std::vector<int32_t> emeraldsForEnergy;
    Lottery::LotterySettings lottery;

    template <class V> void Fields(V& v) {
        v("maxEnergy", maxEnergy);
        v("maxEnergyWithSubscription", maxEnergyWithSubscription);
        v("energyForBeansDoubleTapped", energyForBeansDoubleTapped);
        v("energyRefillDelay", energyRefillDelay);
        v("energyForAd", energyForAd);
        v("energyForAdForPayers", energyForAdForPayers);
        v("energyForEmeralds", energyForEmeralds);
        v("emeraldsForEnergy", emeraldsForEnergy);
        v("lottery", lottery);
    }
};

} // namespace Energy
