// The where-to-get page: the items an item comes from (extra sources named in its settings, the generators
// at the levels that spawn it, the cooking station when a recipe makes it), each marked known or not yet
// discovered; tapping one shows that source in the panel. When the shop's flash sale offers the item's type,
// a button leads to the shop and, when the shop closes, back to this page.
#pragma once

#include "shop/logic/ShopFeature.h"
#include "views/ViewsFeature.h"

#include "resources/item-info/ItemInfoPageLogic.h"

#include "framework/Event.h"
#include "views/EnumView.h"

#include <utility>
#include <vector>

namespace ItemInfo {

class ItemInfoWhereToGetLogic : public ItemInfoPageLogic {
public:
    // The sources of an item, in the order they are listed.
    std::vector<Items::Data::ItemTypeAndLevel> GetWhereToGetItems(Items::Data::ItemTypeAndLevel item) const;
    void CheckInSaleBtnClicked();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void CheckIfPageRequired(ItemInfoViewRefs& panel) override;
    void SwitchToPageOnShow(ItemInfoViewRefs&) override {}
    void RefreshPage(ItemInfoViewRefs& panel) override;

private:
    void OpenWhereToGet(Views::Data::EnumView view, bool isActive);
    void ShowSource(const platform::Ref<ItemAtContentRefs>& slot);

    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Views::ViewsFeature> _views{this};
    framework::Connection _onSetActive;
    std::vector<std::pair<platform::Ref<platform::ui::Button>, int>> _listeners;
    bool _checkInSaleBtnClicked = false;
    std::shared_ptr<Items::Data::ItemData> _checkInSaleItemData;
    // The kind shown, for a panel opened from a list (no board item to come back to).
    Items::Data::ItemTypeAndLevel _checkInSaleItem;
};

} // namespace ItemInfo
