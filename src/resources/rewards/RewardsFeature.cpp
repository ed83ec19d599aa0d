/*
 * Gives the feature its defaulted constructor and destructor, nothing more.
 */
#include "resources/rewards/RewardsFeature.h"

namespace Rewards {

RewardsFeature::RewardsFeature() = default;
RewardsFeature::~RewardsFeature() = default;

} // namespace Rewards
