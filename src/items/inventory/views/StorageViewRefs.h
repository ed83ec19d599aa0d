// The inventory window: its screen, the cell views of the opened cells (the list grows at run time) and of
// the three event cells with their block, the scroll list and its content, the event's name and timer, the
// golden tools' row, and the template a new cell view is made from. `MaxCountSheet` cells can be opened at most, before
// the cells that season passes add.
#pragma once

#include "items/inventory/views/StorageItemRefs.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Views {
class ViewRefs;
}

namespace Common {
class TimeText;
}

namespace GoldenTools::Refs {
class ToolsAtStorageRefs;
}

namespace Storage::Refs {

class StorageViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    std::vector<platform::Ref<StorageItemRefs>> items;
    std::vector<platform::Ref<StorageItemRefs>> eventItems;
    platform::Ref<platform::GameObject> eventInventoryHolder;
    platform::Ref<platform::ui::ScrollRect> scroll;
    platform::Ref<platform::GameObject> contentRect;
    // Scrolling is enabled from this many opened cells on.
    int32_t minOpenedCellsCountForScroll = 10;
    platform::Ref<platform::ui::Text> timer;
    platform::Ref<Common::TimeText> timeText;
    // The golden tools the player owns; their counters are the golden tools' own to write.
    platform::Ref<GoldenTools::Refs::ToolsAtStorageRefs> tools;
    platform::Ref<platform::ui::Text> eventNameLabel;
    // Makes a new cell view under the scroll content, like the authored template.
    std::function<StorageItemRefs*(platform::GameObject& content)> PrefabsItems;
    static constexpr int32_t DefaultMaxCountSheet = 30;
    int32_t MaxCountSheet = DefaultMaxCountSheet;
};

} // namespace Storage::Refs
