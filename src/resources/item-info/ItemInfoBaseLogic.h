// The item info panel's frame: opening the panel (from the facade's two slots and the board cells' info
// buttons), the selected cell's info button (told by the board's selection changes: the cell left hides its
// button at once, the cell selected shows it, or again once the items changed), the header (name, level,
// picture, sell price, the sell and get groups), the tab bars and the page shown, selling (with its
// confirmation) and consuming a resource item. A sale or a consumption grants only once the item has really
// left its board or the inventory; otherwise it is refused and logged. Energy goes through the energy
// feature's queue.
//
// It runs after the pages in a frame (priority Low), so the tab step sees the page list the pages decided.
#pragma once

#include "core/audio/AudioFeature.h"
#include "items/inventory/StorageFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/ViewsFeature.h"

#include "items/data/EnumItemInfoPage.h"
#include "items/data/EnumItemInfoSource.h"
#include "resources/item-info/IQuestCardItems.h"
#include "resources/item-info/IItemInfoPanel.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "resources/item-info/ItemInfoViewRefs.h"

#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/Priority.h"
#include "framework/UpdateSystem.h"
#include "views/EnumView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {
class Button;
}

namespace ItemInfo {

class ItemInfoBaseLogic : public framework::UpdateSystem, public IItemInfoPanel {
public:
    EXECUTION_ORDER(framework::Priority::Low)

    static constexpr int MIN_SAME_GENERATOR_FOR_SELL = 2;
    using ItemDataPtr = std::shared_ptr<Items::Data::ItemData>;

    // The open operation: nothing for an item under repair; otherwise the panel's state is written and the
    // panel opens (again, when it is open already).
    void ItemInfoClicked(Items::Data::ItemTypeAndLevel typeAndLevel, Data::EnumSource source,
                         Data::EnumItemInfoPage page, const ItemDataPtr& itemData, platform::GameObject* zone);
    void ShowItemInfo(Items::Data::ItemTypeAndLevel typeAndLevel, Data::EnumSource source, Data::EnumItemInfoPage page,
                      platform::GameObject* zone) override;
    void ShowItemInfo(const ItemDataPtr& data, Data::EnumSource source, Data::EnumItemInfoPage page,
                      platform::GameObject* zone) override;
    // Sells the item: removes it from its board or the inventory, then pays its price; refused when it
    // cannot be removed.
    void SellItem(const ItemDataPtr& item, Data::EnumSource source);
    // The panel's pages in tab order.
    std::vector<Data::EnumItemInfoPage> SortedPages() const;
    // The item the header, the sell and the get button act on, or none.
    ItemDataPtr ResolvedItem() const;

    void SellBtnClicked();
    void GetBtnClicked();
    void TabBtnClicked(int tabId);
    void SureToSellYesClicked();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void ConnectToCellEvents();
    void ConnectToBtnEvents();
    void SelectionChanged(const Items::Logic::CellSelection& change);
    void ShowInfoBtnOfItems();
    void RefreshHeaderView();
    void RefreshTabsViews();
    bool IsSellable(const ItemDataPtr& resolved, const Items::Settings::ItemSettings& settings) const;
    void ShowSureToSellView(bool generator);
    // Takes the item off its board or out of the inventory; false when it is not there.
    bool DestroyItem(const ItemDataPtr& item, Data::EnumSource source);
    void ViewSetActive(Views::Data::EnumView view, bool isActive);
    void SetViewActive(Views::Data::EnumView view, bool isActive);
    void ClosePanel();
    const Items::Settings::ItemSettings* Settings(Items::Data::EnumItemType type) const;
    ItemInfoViewRefs* Panel() const;
    void Listen(platform::ui::Button* button, std::function<void()> action);
    // The info buttons of the shop's item tiles and of the special offers' items and bonuses.
    void ConnectToShopButtons();

    framework::Inject<ItemInfoFeature> _itemInfo{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Views::ViewsFeature> _views{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _tools{this};
    framework::Inject<Quests::IQuestCardItems> _quests{this};

    Items::Data::ItemTypeAndLevel _item;
    Data::EnumItemInfoPage _page = Data::EnumItemInfoPage::None;
    Data::EnumSource _source = Data::EnumSource::None;
    PagesList _pages;
    std::string _language;
    bool _selectionChanged = false;
    bool _itemsChanged = false;
    bool _connectedToCellsEvents = false;
    bool _questViewSpawned = false;
    bool _connectedToQuestsPreviewsEvents = false;

    framework::Connection _onItemsChanged;
    framework::Connection _onSelection;
    framework::Connection _onViewSetActive;
    framework::Connection _onSellItem;
    framework::Connection _onQuestViewSpawned;
    // Every listener this logic added, to take them off again.
    std::vector<std::pair<platform::Ref<platform::ui::Button>, int>> _listeners;
};

} // namespace ItemInfo
