// Opens the grid items info box when a feature asks (title and entries taken over, then the rows are built)
// and closes it from its close buttons.
#pragma once

#include "resources/grid-items-info/GridItemsInfoFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace GridItemsInfo {

class GridItemsInfoCallbacksLogic : public framework::SingleBehaviour {
protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Show(const std::string& label, const std::vector<ItemInfoData>& items);
    void Close();

    framework::Inject<GridItemsInfoFeature> _feature{this};
    framework::Connection _onShow;
    std::vector<int> _closeListeners;
};

} // namespace GridItemsInfo
