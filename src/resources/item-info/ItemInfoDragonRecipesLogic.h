// The dragon recipes page: for a bakery dragon, every kind of good its appliance makes, as a chain of
// levels; the levels the bakery's current menu allows show their picture, every further level names the
// menu that unlocks it ("Menu IV").
#pragma once

#include "resources/item-info/IBakeryMenus.h"

#include "resources/item-info/ItemInfoPageLogic.h"

namespace ItemInfo {

class ItemInfoDragonRecipesLogic : public ItemInfoPageLogic {
public:
    // The appliance whose goods a dragon lists; None for any other type.
    static Items::Data::EnumItemType ApplianceOf(Items::Data::EnumItemType dragon);

protected:
    void CheckIfPageRequired(ItemInfoViewRefs& panel) override;
    void SwitchToPageOnShow(ItemInfoViewRefs& panel) override;
    void RefreshPage(ItemInfoViewRefs& panel) override;
    void RememberMore(ItemInfoViewRefs& panel) override;

private:
    int32_t MenuLevel() const;

    framework::Inject<Bakery::IBakeryMenus> _bakery{this};
    int32_t _menuLevel = 0;
};

} // namespace ItemInfo
