// The how-to-use block: what a special item does when used (power-ups, dragons, items of special merges,
// consumables, infinite energy, golden tools and a few others), shown on its own page or, when the item's
// settings ask for it, on the chain, where-to-get or recipes page.
#pragma once

#include "resources/item-info/ItemInfoPageLogic.h"

#include "framework/Priority.h"

namespace ItemInfo {

class ItemInfoHowToUseLogic : public ItemInfoPageLogic {
public:
    // Its claim on opening comes after the other pages' claims (which run at Medium), so the item's
    // how-to-use flags decide the page.
    EXECUTION_ORDER(framework::Priority::Low)

    // The simple hint text of an item (empty when none applies); tabs are the panel's pages.
    std::string SimpleText(Items::Data::ItemTypeAndLevel item, const Items::Settings::ItemSettings& settings,
                           const PagesList& tabs) const;

protected:
    void CheckIfPageRequired(ItemInfoViewRefs& panel) override;
    void SwitchToPageOnShow(ItemInfoViewRefs& panel) override;
    void RefreshPage(ItemInfoViewRefs& panel) override;

private:
    void RefreshView(ItemInfoViewRefs& panel);
    void Fill(HowToUsePageRefs& block, ItemInfoViewRefs& panel, const Items::Settings::ItemSettings& settings);

    size_t _countTabs = 0;
};

} // namespace ItemInfo
