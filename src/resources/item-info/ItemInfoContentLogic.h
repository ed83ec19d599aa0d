// The generator content page: what the generator of the panel's level produces, offered once the
// generators of its type have handed out all their fixed first items.
#pragma once

#include "resources/experience/ExperienceFeature.h"

#include "resources/item-info/ItemInfoPageLogic.h"

namespace ItemInfo {

class ItemInfoContentLogic : public ItemInfoPageLogic {
protected:
    void CheckIfPageRequired(ItemInfoViewRefs& panel) override;
    void SwitchToPageOnShow(ItemInfoViewRefs& panel) override;
    void RefreshPage(ItemInfoViewRefs& panel) override;
    void RememberMore(ItemInfoViewRefs& panel) override;

private:
    static int32_t StockLeft(const ItemInfoViewRefs& panel);
    int32_t PlayerLevel() const;

    framework::Inject<Experience::ExperienceFeature> _experience{this};
    int32_t _playerLevel = 0;
    int32_t _storedItemsCountLeft = 0;
};

} // namespace ItemInfo
