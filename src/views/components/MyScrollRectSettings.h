// The snapping of a MyScrollRect on the same object: once the list comes to rest after a drag it glides so
// that the nearest child sits in the centre of the view, or after a fast flick the next child in the flick's
// direction. Speeds are in the list's pixels per second.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace Common {

class MyScrollRectSettings : public platform::Component {
public:
    bool tweenToContentsCenters = false;
    bool tweenToNextPoint = false;
    // While the list moves at least this fast inside its bounds, snapping waits.
    float maxVelocityForTweenToContentsCenters = 100;
    // Pixels of the content per second.
    float tweenSpeed = 1000;
    float minVelocityToTweenToNextPoint = 1000;
    platform::tween::Ease tweenEase = platform::tween::Ease::OutQuad;
    int tweenToContentId = 0; // the point the test glide goes to

    // Written by the list for inspection: its vertical normalised position and its snap points.
    float normalizedPos = 0;
    std::vector<float> anchoredPoints;
};

} // namespace Common
