// The chest content page: how many items of the chest's first group it gives and the chance of each, then
// how many further resources and the chance of each, read from the chest's table for its level.
#pragma once

#include "resources/item-info/ItemInfoPageLogic.h"

namespace ItemInfo {

class ItemAtChestContentRefs;

class ItemInfoChestContentLogic : public ItemInfoPageLogic {
public:
    // Fills one cell with an item of a content table (also used by the generator content page).
    static void FillCell(ItemAtChestContentRefs& cell, Items::Data::ItemTypeAndLevel item, bool locked,
                         const Items::Logic::ItemsFeature& items);

protected:
    void CheckIfPageRequired(ItemInfoViewRefs& panel) override;
    void SwitchToPageOnShow(ItemInfoViewRefs& panel) override;
    void RefreshPage(ItemInfoViewRefs& panel) override;

private:
    static void ResetScroll(ChestContentPageRefs& page);
};

} // namespace ItemInfo
