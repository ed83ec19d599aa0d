#include "shop/balloons/BalloonsCommonLogic.h"

#include "platform/core/GameObject.h"

namespace Balloons {

BalloonRefs* BalloonsCommonLogic::ShowBalloon(const std::shared_ptr<Data::BalloonData>& data) {
    if (!_balloons || !data)
        return nullptr;
    for (BalloonRefs* refs : _balloons->balloons) {
        if (refs && refs->IsFree()) {
            refs->data = data;
            ShowBalloon(*refs);
            return refs;
        }
    }
    return nullptr;
}

void BalloonsCommonLogic::ShowBalloon(BalloonRefs& refs) {
    refs.isActive = true;
    refs.isDragging = false;
    refs.GetGameObject().SetActive(true);
}

void BalloonsCommonLogic::HideBalloon(BalloonRefs& refs, bool) {
    refs.isActive = false;
    refs.isDragging = false;
    refs.data.reset();
    refs.GetGameObject().SetActive(false);
}

} // namespace Balloons
