// The generators' rests, as the generators and the cooldown skip read them. Once a frame, for every item on
// the boards: the length of its rest (cooldownTimeTotalInMinutes: the type's first rests, one per emptying
// of the type, then the table's regular one) and the time left of it (cooldownTimeLeftInMinutes, measured
// from the rest's start lastUseTicks while the generator is empty). A tap on a resting generator with no
// more than the free-skip seconds left ends its rest at once.
//
// Ten times a second (real time) it draws the timer badge of every resting item: the time left as a clock,
// and the mark that says how the rest can be skipped (free, for an advert, or for subscribers). Only the
// badges change, never the rest of the board.
#pragma once

#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"
#include "wallet/ads/IAdverts.h"
#include "wallet/subscription/ISubscriptionStatus.h"

#include <cstdint>

namespace Items::Logic {

class ItemsCooldownsLogic : public framework::UpdateSystem {
public:
    // A tap on a generator whose rest is short enough ends the rest for free.
    void TrySkipCooldown(const Refs::CellRefs* cell);
    void CalculateItemsCooldownTimeTotalInMinutes();
    void CalculateItemsCooldownTimeLeftInMinutes();
    // One drawing pass of every item's timer badge.
    void DrawItemsCooldowns();

    // Seconds of real time between two drawing passes.
    static constexpr float DrawInterval = 0.1f;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Ads::IAdverts> _ads{this};
    framework::Inject<Subscription::ISubscriptionStatus> _subscription{this};

    platform::Routine WaitAndDrawItemsCooldowns();
    framework::Connection _onSelection;
};

} // namespace Items::Logic
