/*
 * Keeps each requested impact in call order, repeats included, until cleared.
 */
#include "platform/haptics/LocalHaptics.h"

namespace platform {

void LocalHaptics::PlayImpact(HapticImpact impact) {
    _played.push_back(impact);
}

} // namespace platform
