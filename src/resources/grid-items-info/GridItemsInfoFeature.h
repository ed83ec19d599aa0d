// The grid items info box's facade: other features open the box with a title and a list of entries; the
// callbacks logic opens the screen and the view logic builds its rows.
#pragma once

#include "resources/grid-items-info/ItemInfoData.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace GridItemsInfo {

class GridItemsInfoRefs;

class GridItemsInfoFeature : public framework::SingleBehaviour {
public:
    platform::Ref<GridItemsInfoRefs> refs;
    // The entries shown now (kept after the box closes).
    std::vector<ItemInfoData> ItemsToShow;
    framework::Event<const std::string&, const std::vector<ItemInfoData>&> ShowItemsCallback;
    framework::Event<> ReadyToShowItems;

    // Opens the box with the title, shown as given, and a copy of the entries.
    void ShowItemsInfoBox(const std::string& label, const std::vector<ItemInfoData>& items) {
        const std::vector<ItemInfoData> copy = items;
        ShowItemsCallback.Invoke(label, copy);
    }
};

} // namespace GridItemsInfo
