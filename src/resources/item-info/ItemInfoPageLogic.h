// What every page of the item info panel does the same way. Once a frame a page decides whether its kind
// applies to the panel's item (membership), may claim the page in the frame the panel opens, redraws when
// the item, page, source or language changed, and then remembers what it saw. Subclasses fill in the three
// steps; this base keeps the remembered values and answers the usual questions about them.
#pragma once

#include "items/data/EnumItemInfoPage.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "resources/item-info/ItemInfoViewRefs.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <set>
#include <string>

namespace ItemInfo {

class ItemInfoPageLogic : public framework::UpdateSystem {
protected:
    void OnUpdate() final;

    // The three steps, in this order; the panel exists and is the facade's.
    virtual void CheckIfPageRequired(ItemInfoViewRefs& panel) = 0;
    virtual void SwitchToPageOnShow(ItemInfoViewRefs& panel) = 0;
    virtual void RefreshPage(ItemInfoViewRefs& panel) = 0;
    // Extra values a subclass remembers at the end of the frame.
    virtual void RememberMore(ItemInfoViewRefs&) {}

    static bool IsVisible(const ItemInfoViewRefs& panel);
    // A new item (type not None) since the previous frame.
    bool ItemChanged(const ItemInfoViewRefs& panel) const;
    // The panel is visible now and was not in the previous frame.
    bool BecameVisible(const ItemInfoViewRefs& panel) const;
    // Type not None and the item, page, source or language differ from the previous frame.
    bool ViewChanged(const ItemInfoViewRefs& panel) const;
    // Appends the kind to the panel's pages or removes it, as `member` says (a new list only on a change).
    static void SetMember(ItemInfoViewRefs& panel, Data::EnumItemInfoPage kind, bool member);
    // The item's settings, or none (logged once per type by the board).
    const Items::Settings::ItemSettings* Settings(Items::Data::EnumItemType type) const;

    framework::Inject<ItemInfoFeature> _itemInfo{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};

    Items::Data::ItemTypeAndLevel _item;
    Data::EnumItemInfoPage _page = Data::EnumItemInfoPage::None;
    Data::EnumSource _source = Data::EnumSource::None;
    bool _isItemInfoViewActive = false;
    std::string _language;

private:
    mutable std::set<Items::Data::EnumItemType> _reportedTypes;
};

} // namespace ItemInfo
