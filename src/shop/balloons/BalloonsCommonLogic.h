// Shows and hides pool balloons. A shown balloon is on show in its slot until it is hidden (with or without
// the pop effect) and its slot is free again.
#pragma once

#include "shop/balloons/BalloonsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>

namespace Balloons {

class BalloonsCommonLogic : public framework::SingleBehaviour {
public:
    // Puts the balloon into the first free slot and shows it; nullptr when every slot is taken.
    BalloonRefs* ShowBalloon(const std::shared_ptr<Data::BalloonData>& data);
    // Shows a slot that already holds its balloon (one restored from the save).
    void ShowBalloon(BalloonRefs& refs);
    void HideBalloon(BalloonRefs& refs, bool withEffect);

private:
    framework::Inject<BalloonsFeature> _balloons{this};
};

} // namespace Balloons
