/*
 * Plays impacts through the interface and reads them back from the concrete class, which keeps
 * repeats and their order until the record is cleared.
 */
#include "platform/haptics/LocalHaptics.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(LocalHaptics, RecordsEveryImpactInTheOrderPlayed) {
    LocalHaptics haptics;
    IHaptics& device = haptics;
    device.PlayImpact(HapticImpact::Medium);
    device.PlayImpact(HapticImpact::Light);
    device.PlayImpact(HapticImpact::Light);
    device.PlayImpact(HapticImpact::Heavy);
    EXPECT_EQ(haptics.Played(), (std::vector<HapticImpact>{HapticImpact::Medium, HapticImpact::Light,
                                                           HapticImpact::Light, HapticImpact::Heavy}));
    haptics.ClearPlayed();
    EXPECT_TRUE(haptics.Played().empty());
}
