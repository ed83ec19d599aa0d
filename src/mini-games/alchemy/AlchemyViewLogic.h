// The alchemy event's time: while it runs the blueprint's timer shows the time left, and in every frame at
// or after its end (the end is the minimum until an event starts) the event is made inactive, its
// completion raised and the blueprint closed.
#pragma once

#include "mini-games/alchemy/AlchemyFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "views/IViews.h"

namespace Alchemy::Logic {

class AlchemyViewLogic : public framework::UpdateSystem {
protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    framework::Inject<AlchemyFeature> _alchemy{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Connection _onCompleted;
};

} // namespace Alchemy::Logic
