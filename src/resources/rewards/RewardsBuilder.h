// Builds the pending rewards: the reward screen on the pop-ups canvas with one window per kind of reward,
// and the feature with its logics on a root "Rewards". Built after the board.
#pragma once

namespace platform {
class Scene;
}

namespace Rewards {

void BuildRewards(platform::Scene& scene);

} // namespace Rewards
