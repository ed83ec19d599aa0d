// The accelerator's time skip: using the power-up makes time pass faster on the boards. In a short sequence
// of equal steps every item's time stamps (use, emptying, spawn, self-generation, cooking) and the energy
// refill's stamp move back by the accelerator's minutes, so cooldowns and cooking shorten, refills and
// self-generation come sooner and energy refills. Meanwhile the waiting items are lifted above a darkening
// cover and the music dips under the accelerator's sound (a dip on top of the player's volume, never a change of
// it); in the room's evening the effect wears its night border.
#pragma once

#include "items/data/ItemData.h"

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <memory>

namespace Audio {
class AudioFeature;
}
namespace Energy {
class EnergyFeature;
}
namespace Items::Settings {
struct AcceleratorSettings;
}

namespace Items::Logic {

class ItemsFeature;

class AcceleratorTimeSkip {
public:
    struct Services {
        platform::Ref<ItemsFeature> items;
        platform::Ref<Audio::AudioFeature> audio;
        platform::Ref<Energy::EnergyFeature> energy;
        // The room shows the evening: the effect wears its night border.
        bool evening = false;
    };

    // The whole sequence, as a routine of the component that runs it; the accelerator is used up at once.
    static platform::Routine Run(platform::Component& host, Services services,
                                 std::shared_ptr<Data::ItemData> accelerator);
    // One step's shift in ticks: the minutes over the steps, truncated; at least one step is made.
    static int64_t StepTicks(const Settings::AcceleratorSettings& settings);
    static int32_t Steps(const Settings::AcceleratorSettings& settings);
    // Moves every stamp of the item back by `ticks`, none below 0.
    static void ShiftStamps(Data::ItemData& item, int64_t ticks);
};

} // namespace Items::Logic
