// The generators' rests, as the generators and the cooldown skip read them. Once a frame, for every item on
// the boards: the length of its rest (cooldownTimeTotalInMinutes: the type's first rests, one per emptying
// of the type, then the table's regular one) and the time left of it (cooldownTimeLeftInMinutes, measured
// from the rest's start lastUseTicks while the generator is empty). A tap on a resting generator with no
// more than the free-skip seconds left ends its rest at once.
//
// The timer badges on the items (drawn ten times a second, with their advert and subscription marks) are
// not here yet.
#pragma once

#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>

namespace Items::Logic {

class ItemsCooldownsLogic : public framework::UpdateSystem {
public:
    void TrySkipCooldown();
    void CalculateItemsCooldownTimeTotalInMinutes();
    void CalculateItemsCooldownTimeLeftInMinutes();

protected:
    void OnUpdate() override;

private:
    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    int64_t _prevCellSelectionsCount = 0;
};

} // namespace Items::Logic
