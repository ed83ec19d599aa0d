// The chain page: every level of the item's type from 1 to its top level, the levels the player has seen
// with their picture, the others with a question mark (an infinity mark for a generator level that refills
// itself), the level the panel was opened for always with its picture. Resource chains show what each level
// pays, the gnome its timer boost; a note tells from which player level the item is available.
#pragma once

#include "items/logic/IMonthlyEventItem.h"
#include "resources/experience/ExperienceFeature.h"

#include "resources/item-info/ItemInfoPageLogic.h"

namespace ItemInfo {

class ItemInfoChainLogic : public ItemInfoPageLogic {
protected:
    void CheckIfPageRequired(ItemInfoViewRefs& panel) override;
    void SwitchToPageOnShow(ItemInfoViewRefs& panel) override;
    void RefreshPage(ItemInfoViewRefs& panel) override;

private:
    std::string GnomeTime(int32_t level) const;
    bool IsMonthlyEventItem(Items::Data::EnumItemType type) const;

    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<MonthlyEvent::IMonthlyEventItem> _monthlyEvent{this};
};

} // namespace ItemInfo
