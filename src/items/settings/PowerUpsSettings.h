// The timing of the power-ups that the board's settings tune: the accelerator's time skip, the splitter's
// delays and the infinite-energy duration of each infinite-energy item type.
#pragma once

#include "items/data/EnumItemType.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Items::Settings {

struct AcceleratorSettings {
    int32_t minutesSkipped = 0;
    // Seconds.
    float effectDuration = 0.0f;
    int32_t effectSteps = 0;

    template <class V> void Fields(V& v) {
        v("minutesSkipped", minutesSkipped);
        v("effectDuration", effectDuration);
        v("effectSteps", effectSteps);
    }
};

// Seconds.
struct SplitterEffectSettings {
    float destroyItemToSplitDelay = 0.0f;
    float splitItemsDelay = 0.0f;

    template <class V> void Fields(V& v) {
        v("destroyItemToSplitDelay", destroyItemToSplitDelay);
        v("splitItemsDelay", splitItemsDelay);
    }
};

struct InfinityEnergyDurationData {
    Data::EnumItemType ItemType = Data::EnumItemType::None;
    // Minutes.
    int32_t duration = 0;

    template <class V> void Fields(V& v) {
        v("ItemType", ItemType);
        v("duration", duration);
    }
};

class InfinityEnergyDurationHolder {
public:
    InfinityEnergyDurationHolder() = default;
    explicit InfinityEnergyDurationHolder(std::vector<InfinityEnergyDurationData> datas)
        : _infinityEnergyDurationDatas(std::move(datas)) {}

    // Minutes of the first entry of the type; 0 when there is none.
    int32_t GetDurationOfEnergy(Data::EnumItemType type) const {
        for (const InfinityEnergyDurationData& data : _infinityEnergyDurationDatas)
            if (data.ItemType == type)
                return data.duration;
        return 0;
    }

    template <class V> void Fields(V& v) { v("_infinityEnergyDurationDatas", _infinityEnergyDurationDatas); }

private:
    std::vector<InfinityEnergyDurationData> _infinityEnergyDurationDatas;
};

} // namespace Items::Settings
