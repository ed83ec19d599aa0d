// Builds the rows of the grid items info box: line entries first, one row each, then grid entries two by two,
// each kind ordered by item type (in the order the types first appear) and level; rows go under their
// heading block when their first entry has a heading. Rows and heading blocks are pooled per kind and never
// destroyed. The rows are built again whenever the box opens and whenever the language changes.
#pragma once

#include "resources/grid-items-info/GridItemsInfoFeature.h"
#include "resources/grid-items-info/ItemInfoData.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <map>
#include <stack>
#include <string>
#include <vector>

namespace GridItemsInfo {

class GridCellRefs;
class GroupHolderRefs;

class GridItemsViewInfoLogic : public framework::UpdateSystem {
public:
    // Entries grouped by item type, the types in the order of their first entry, each type by level
    // (equal levels keep their order).
    static std::vector<ItemInfoData> GetSortedItemsByTypeAndLevel(const std::vector<ItemInfoData>& items);

    void RefreshUI();

    // Rows and heading blocks in use, in the order drawn (for tests).
    const std::vector<platform::Ref<GridCellRefs>>& Rows() const { return _cells; }
    const std::vector<platform::Ref<GroupHolderRefs>>& Groups() const { return _groups; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    GroupHolderRefs* TakeGroup(const std::string& name);
    void DrawRow(const ItemInfoData& first, const ItemInfoData* second);
    void DrawSlot(GridCellRefs& row, size_t slot, const ItemInfoData* entry);
    void ReturnRow(GridCellRefs& row);

    framework::Inject<GridItemsInfoFeature> _feature{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};

    std::vector<platform::Ref<GridCellRefs>> _cells;
    std::stack<platform::Ref<GridCellRefs>> _cellsPool;
    std::stack<platform::Ref<GridCellRefs>> _linesPools;
    std::vector<platform::Ref<GroupHolderRefs>> _groups;
    std::stack<platform::Ref<GroupHolderRefs>> _groupHoldersPool;
    std::map<std::string, platform::Ref<GroupHolderRefs>> _groupHolders;
    framework::Connection _onReady;
    // The language the rows were last built in; a change rebuilds them.
    const void* _shownSource = nullptr;
    std::string _shownLanguage;
};

} // namespace GridItemsInfo
