/*
 * Runs each page's steps once a frame and then stores the panel's state, against which the next
 * frame's questions are answered. Subclasses may change the panel's page and tabs during their
 * steps, and those changes are part of what is stored.
 */
#include "resources/item-info/ItemInfoPageLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "views/ViewRefs.h"

#include "platform/core/Log.h"

#include <exception>

namespace ItemInfo {

void ItemInfoPageLogic::OnUpdate() {
    ItemInfoViewRefs* panel = _itemInfo ? _itemInfo->infoView.Get() : nullptr;
    if (!panel)
        return;
    CheckIfPageRequired(*panel);
    SwitchToPageOnShow(*panel);
    RefreshPage(*panel);
    RememberMore(*panel);
    // Must stay after the steps: stored earlier, the values would equal the panel's and no change
    // would ever be seen.
    _item = panel->itemTypeAndLevel;
    _page = panel->page;
    _source = panel->source;
    _isItemInfoViewActive = IsVisible(*panel);
    _language = ItemInfoPagesHelper::CurrentLanguage();
}

bool ItemInfoPageLogic::IsVisible(const ItemInfoViewRefs& panel) {
    return panel.view && panel.view->isActive;
}

bool ItemInfoPageLogic::ItemChanged(const ItemInfoViewRefs& panel) const {
    // None is still remembered, so the sequence A, None, A reports A as new a second time.
    return panel.itemTypeAndLevel.type != Items::Data::EnumItemType::None && panel.itemTypeAndLevel != _item;
}

bool ItemInfoPageLogic::BecameVisible(const ItemInfoViewRefs& panel) const {
    // The flag starts as false, so a panel already visible in the first update counts as just
    // opened.
    return !_isItemInfoViewActive && IsVisible(panel);
}

bool ItemInfoPageLogic::ViewChanged(const ItemInfoViewRefs& panel) const {
    if (panel.itemTypeAndLevel.type == Items::Data::EnumItemType::None)
        return false;
    return panel.itemTypeAndLevel != _item || panel.page != _page || panel.source != _source ||
           ItemInfoPagesHelper::CurrentLanguage() != _language;
}

void ItemInfoPageLogic::SetMember(ItemInfoViewRefs& panel, Data::EnumItemInfoPage kind, bool member) {
    const bool present = ItemInfoPagesHelper::Contains(panel.pages, kind);
    if (member && !present)
        panel.pages = ItemInfoPagesHelper::With(panel.pages, kind);
    else if (!member && present)
        panel.pages = ItemInfoPagesHelper::Without(panel.pages, kind);
}

const Items::Settings::ItemSettings* ItemInfoPageLogic::Settings(Items::Data::EnumItemType type) const {
    if (!_items)
        return nullptr;
    // GetSettings reports a missing type by throwing; callers get null instead and must check for
    // it.
    try {
        return _items->GetSettings(type);
    } catch (const std::exception& error) {
        // A type without settings is broken authored data: the page leaves itself as it is.
        if (_reportedTypes.insert(type).second)
            platform::Log::Error(std::string("Item info: ") + error.what(), this);
        return nullptr;
    }
}

} // namespace ItemInfo
