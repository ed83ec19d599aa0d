// The energy lottery's authored values: the waits of its opening sequence in seconds, the amounts the gifts
// hold, every amount a gift can show (in the order of the gift's pictures), the fixed wins of the first
// plays and how many minutes after a slot starts the lottery can be claimed.
#pragma once

#include <cstdint>
#include <vector>

namespace Lottery {

struct LotterySettings {
    float openOtherGiftsDelay = 0;
    float openOtherGiftsOffset = 0;
    float afterOpenGiftHideViewDelay = 0;
    std::vector<int32_t> energiesPacksForLottery;
    std::vector<int32_t> possibleEnergyPacks;
    std::vector<int32_t> energiesForLotteryFirstTime;
    int32_t lotteryDuration = 0;

    template <class V> void Fields(V& v) {
        v("openOtherGiftsDelay", openOtherGiftsDelay);
        v("openOtherGiftsOffset", openOtherGiftsOffset);
        v("afterOpenGiftHideViewDelay", afterOpenGiftHideViewDelay);
        v("energiesPacksForLottery", energiesPacksForLottery);
        v("possibleEnergyPacks", possibleEnergyPacks);
        v("energiesForLotteryFirstTime", energiesForLotteryFirstTime);
        v("lotteryDuration", lotteryDuration);
    }
};

} // namespace Lottery
