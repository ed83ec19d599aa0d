/*
 * Runs the item info panel from opening to closing. Info buttons on board cells, shop tiles, quest
 * cards and golden tools end in ItemInfoClicked, which writes the item, source and page into the
 * panel's refs and opens its view. OnUpdate then reads those refs back every frame to draw the
 * header and the tabs, so the refs are the state shared between clicks and drawing. Signals from
 * the items and quests features mostly raise flags that the next OnUpdate uses up. OnUpdate ends
 * by copying the panel state into members, and the tab step compares against that copy to skip
 * needless redraws.
 */
#include "resources/item-info/ItemInfoBaseLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/BoxOfferRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SpecialOffersRefs.h"

#include "items/data/EnumItemAccessState.h"
#include "items/inventory/StorageFeature.h"
#include "items/inventory/views/StorageViewRefs.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"
#include "wallet/golden-tools/ToolsAtStorageRefs.h"

#include "core/localization/Loc.h"
#include "views/ViewRefs.h"
#include "views/ViewsFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using Data::EnumSource;
using ItemInfoPagesHelper::SetShown;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

// Changes the first byte and nothing else, so "iron axe" becomes "Iron axe". A name that starts
// with a multi-byte UTF-8 letter keeps its first letter as it is in the default C locale.
std::string FirstCharToUpper(std::string text) {
    // An empty name has no first character to write to. The cast to unsigned char matters because
    // toupper is undefined for negative values, which a plain char can hold.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

// Null while the feature or its panel view is absent. Callers ask again each time instead of
// keeping the pointer, since the view can go away between frames.
ItemInfoViewRefs* ItemInfoBaseLogic::Panel() const {
    return _itemInfo ? _itemInfo->infoView.Get() : nullptr;
}

// Turns the throwing lookup into a null result, so callers test one pointer for "no type", "no
// items feature" and "unknown type" alike.
const Items::Settings::ItemSettings* ItemInfoBaseLogic::Settings(EnumItemType type) const {
    if (!_items || type == EnumItemType::None)
        return nullptr;
    try {
        return _items->GetSettings(type);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Adds a click listener and remembers the button with the listener's id, which OnDestroyed needs
// to take it off again. The actions capture this, so a listener added to a button directly,
// without this method, would outlive the logic. A null button is skipped, which lets callers pass
// optional buttons unchecked.
void ItemInfoBaseLogic::Listen(platform::ui::Button* button, std::function<void()> action) {
    if (button)
        _listeners.emplace_back(button, button->onClick.AddListener(std::move(action)));
}

// ---- wake and destruction ---------------------------------------------------------------------------

void ItemInfoBaseLogic::OnAwake() {
    if (_items) {
        // The handler just raises a flag; the work waits for ShowInfoBtnOfItems in OnUpdate, so
        // many changes in one frame cost one refresh.
        _onItemsChanged = _items->OnItemsListChanged.Subscribe([this] { _itemsChanged = true; });
        _onSelection = _items->OnCellSelectionChanged.Subscribe(
            [this](const Items::Logic::CellSelection& change) { SelectionChanged(change); });
    }
    // The spawn signal can come before the cards of all three kinds exist, so it too is a flag and
    // ConnectToBtnEvents does the asking.
    if (_quests)
        _onQuestViewSpawned = _quests->SubscribeQuestViewSpawned([this] { _questViewSpawned = true; });
    if (_views)
        _onViewSetActive = _views->OnSetActive.Subscribe(
            [this](Views::Data::EnumView view, bool active) { ViewSetActive(view, active); });
    if (!_itemInfo)
        return;
    // Both sell buttons go through the feature's SellItem rather than this class's own; this
    // subscription is what runs the sale here when OnSellItem fires.
    _onSellItem =
        _itemInfo->OnSellItem.Subscribe([this](const ItemDataPtr& item, EnumSource source) { SellItem(item, source); });
    if (ItemInfoViewRefs* panel = Panel()) {
        Listen(panel->sellBtn.Get(), [this] { SellBtnClicked(); });
        if (panel->getBtn)
            Listen(panel->getBtn->btn.Get(), [this] { GetBtnClicked(); });
        // The index is captured by value because the loop variable is gone by the time of a click.
        // Both tab bars share one handler, since an index means the same position in the sorted
        // pages in either bar.
        for (size_t i = 0; i < panel->tabsDoubleBtns.size(); ++i)
            Listen(panel->tabsDoubleBtns[i].Get(), [this, i] { TabBtnClicked(static_cast<int>(i)); });
        for (size_t i = 0; i < panel->tabsTripleBtns.size(); ++i)
            Listen(panel->tabsTripleBtns[i].Get(), [this, i] { TabBtnClicked(static_cast<int>(i)); });
    }
    if (SureToSellViewRefs* sure = _itemInfo->sureToSellView.Get())
        Listen(sure->yesBtn.Get(), [this] { SureToSellYesClicked(); });
    // The inventory's golden tools: each opens the panel for its tool's item.
    if (_storage && _storage->view && _storage->view->tools)
        for (const auto& tool : _storage->view->tools->tools) {
            if (!tool)
                continue;
            // Copied out so that the click handler holds a plain value and does not depend on the
            // tool's ref still being alive.
            const GoldenTools::Data::EnumTool kind = tool->tool;
            // The tool's item is looked up at click time. If several settings name the same tool,
            // the last one wins; if none does, the type stays None and ItemInfoClicked logs it and
            // keeps the panel closed.
            Listen(tool->btn.Get(), [this, kind] {
                EnumItemType type = EnumItemType::None;
                if (_tools)
                    for (const auto& settings : _tools->settings)
                        if (settings.type == kind)
                            type = settings.itemType;
                ItemInfoClicked(ItemTypeAndLevel(type, 1), EnumSource::StorageTool, EnumItemInfoPage::None, nullptr,
                                nullptr);
            });
        }
    ConnectToShopButtons();
}

// Called once, from OnAwake, so it wires the tiles present in the shop view at that moment. Later
// changes of goods need no new wiring, because the handlers read the tile's item when tapped.
void ItemInfoBaseLogic::ConnectToShopButtons() {
    Shop::Views::ShopViewRefs* shop = _shop ? _shop->shopView.Get() : nullptr;
    if (!shop)
        return;
    // Each tile opens the panel for the item it shows when tapped: the tiles are redrawn with other goods.
    const auto openShopItem = [this](const ItemTypeAndLevel& item) {
        // An empty tile is dropped quietly here; passed on, it would be logged as an error by
        // ItemInfoClicked.
        if (item.type != EnumItemType::None)
            ItemInfoClicked(item, EnumSource::Shop, EnumItemInfoPage::None, nullptr, nullptr);
    };
    // The three lists hold the same tile type, so one loop serves them. The handler captures the
    // ref and resolves it again on the tap, so a tile destroyed since then does nothing.
    for (const auto* tiles : {&shop->flashSaleOffers, &shop->dailyDealsOffers, &shop->powerUpsOffers})
        for (const auto& tile : *tiles)
            if (Shop::Views::ShopOfferRefs* live = tile.Get())
                Listen(live->infoBtn.Get(), [openShopItem, ref = tile] {
                    if (Shop::Views::ShopOfferRefs* t = ref.Get())
                        openShopItem(t->data.item);
                });
    // Boxes have their own refs type, hence a separate loop with the same pattern.
    for (const auto& tile : shop->boxesOffers)
        if (Shop::Views::BoxOfferRefs* live = tile.Get())
            Listen(live->infoBtn.Get(), [openShopItem, ref = tile] {
                if (Shop::Views::BoxOfferRefs* t = ref.Get())
                    openShopItem(t->data.item);
            });
    // The special offers' item and bonus widgets, each with the item its card shows now.
    for (const auto& object : shop->specialOffersViews) {
        auto* card = object ? object->GetComponent<Shop::Views::SpecialOffersRefs>() : nullptr;
        if (!card)
            continue;
        // Captures by reference, which is fine because it runs within this loop pass. The listener
        // inside it outlives the pass and therefore copies openShopItem and the view ref.
        const auto wire = [&](const std::vector<platform::Ref<Items::Refs::ItemWithMultiplierRefs>>& list) {
            for (const auto& view : list)
                if (Items::Refs::ItemWithMultiplierRefs* live = view.Get())
                    Listen(live->infoBtn.Get(), [openShopItem, view] {
                        if (Items::Refs::ItemWithMultiplierRefs* shown = view.Get())
                            openShopItem(shown->item);
                    });
        };
        wire(card->items);
        wire(card->bonuses);
    }
}

// Undoes OnAwake and the later Listen calls. The handlers all capture this, so a connection left
// open would call into a destroyed object.
void ItemInfoBaseLogic::OnDestroyed() {
    _onItemsChanged.Disconnect();
    _onSelection.Disconnect();
    _onViewSetActive.Disconnect();
    _onSellItem.Disconnect();
    _onQuestViewSpawned.Disconnect();
    // Buttons destroyed earlier resolve to null and are passed over; the rest lose just the
    // listener with our id and keep those of others.
    for (auto& [button, id] : _listeners)
        if (platform::ui::Button* live = button.Get())
            live->onClick.RemoveListener(id);
    _listeners.clear();
}

// Opens by type and level alone. With no item record passed on, ResolvedItem has to search for a
// matching one if the source is the board or the inventory.
void ItemInfoBaseLogic::ShowItemInfo(ItemTypeAndLevel item, EnumSource source, EnumItemInfoPage page,
                                     platform::GameObject* zone) {
    ItemInfoClicked(item, source, page, nullptr, zone);
}

void ItemInfoBaseLogic::ShowItemInfo(const ItemDataPtr& data, EnumSource source, EnumItemInfoPage page,
                                     platform::GameObject* zone) {
    // A null record is ignored without a log entry; otherwise the record itself reaches the panel
    // and ResolvedItem returns exactly that one.
    if (data)
        ItemInfoClicked(data->typeAndLevel, source, page, data, zone);
}

// ---- opening ----------------------------------------------------------------------------------------

void ItemInfoBaseLogic::ItemInfoClicked(ItemTypeAndLevel typeAndLevel, EnumSource source, EnumItemInfoPage page,
                                        const ItemDataPtr& itemData, platform::GameObject* zone) {
    if (itemData && itemData->isRepairing)
        return;
    ItemInfoViewRefs* panel = Panel();
    if (!panel)
        return;
    // Refused before any field is written, so a panel that is already open keeps showing its
    // current item.
    if (typeAndLevel.type == EnumItemType::None || !Settings(typeAndLevel.type)) {
        // Nothing to explain: a kind the settings do not know would open an empty panel.
        platform::Log::Error(fmt::format("Item info: there are no settings for item type {0}; the panel stays closed",
                                         static_cast<int>(typeAndLevel.type)),
                             this);
        return;
    }
    // Written even when null: an old record left here would be returned by ResolvedItem and sold
    // in place of the new item.
    panel->itemData = itemData;
    panel->itemTypeAndLevel = typeAndLevel;
    if (panel->view)
        panel->view->isActive = true;
    panel->collectablesSpawnZone = zone;
    panel->source = source;
    // None, or a page the item does not have, is allowed here. RefreshTabsViews replaces it with
    // the first tab once the page list is filled.
    panel->page = page;
}

// Reacts to the panel closing, whoever closed it; other views and openings are ignored. The type
// None it writes is what stops RefreshHeaderView from drawing a closed panel.
void ItemInfoBaseLogic::ViewSetActive(Views::Data::EnumView view, bool isActive) {
    if (view != Views::Data::EnumView::ItemsInfo || isActive)
        return;
    if (ItemInfoViewRefs* panel = Panel())
        panel->itemTypeAndLevel = ItemTypeAndLevel(EnumItemType::None, 0);
}

// Opens or closes a view through the screen manager, or by hand when there is none.
void ItemInfoBaseLogic::SetViewActive(Views::Data::EnumView view, bool isActive) {
    if (_views) {
        _views->SetActive(view, isActive);
        return;
    }
    // Without the screen manager (a bare scene) the request flag is all there is.
    Views::ViewRefs* record = nullptr;
    if (view == Views::Data::EnumView::ItemsInfo && Panel())
        record = Panel()->view.Get();
    else if (view == Views::Data::EnumView::SureToSell && _itemInfo && _itemInfo->sureToSellView)
        record = _itemInfo->sureToSellView->view.Get();
    // Either view may be missing; then no flag is written, but a close still runs the reset below.
    if (record)
        record->isActive = isActive;
    // With no screen manager there is no OnSetActive signal, so the reset on closing is called
    // directly.
    if (!isActive)
        ViewSetActive(view, false);
}

void ItemInfoBaseLogic::ClosePanel() {
    SetViewActive(Views::Data::EnumView::ItemsInfo, false);
}

// ---- every frame ------------------------------------------------------------------------------------

void ItemInfoBaseLogic::OnUpdate() {
    // Listeners are connected first, then the views are refreshed, and the state is remembered
    // last. The two connect steps return at once after they have succeeded.
    ConnectToCellEvents();
    ConnectToBtnEvents();
    ShowInfoBtnOfItems();
    RefreshHeaderView();
    RefreshTabsViews();
    if (ItemInfoViewRefs* panel = Panel()) {
        // Taken after RefreshTabsViews, which compares against the values of the frame before.
        // Copying them earlier would make every comparison equal and the tabs would not be
        // redrawn.
        _item = panel->itemTypeAndLevel;
        _page = panel->page;
        _source = panel->source;
        _pages = panel->pages;
    }
    _language = ItemInfoPagesHelper::CurrentLanguage();
    // Cleared after ShowInfoBtnOfItems has read them. A signal that arrives after this update
    // stays raised until the next one.
    _selectionChanged = false;
    _itemsChanged = false;
}

void ItemInfoBaseLogic::ConnectToCellEvents() {
    // Tried every frame until the board has cells, then done once; a second run would add a second
    // listener to each button.
    if (_connectedToCellsEvents || !_items || _items->cells.empty())
        return;
    _connectedToCellsEvents = true;
    for (Items::Refs::CellRefs* cell : _items->cells) {
        if (!cell || !cell->infoBtn)
            continue;
        platform::Ref<Items::Refs::CellRefs> ref(cell);
        // The item is looked up from the cell's field and position when clicked, because items
        // move between cells while the button stays with its cell.
        Listen(cell->infoBtn->GetComponent<platform::ui::Button>(), [this, ref] {
            Items::Refs::CellRefs* live = ref.Get();
            if (!live || !_items)
                return;
            Items::Refs::ItemRefs* item = _items->GetItem(live->field, live->position);
            if (item && Items::RecordOf(item)->data)
                ItemInfoClicked(Items::RecordOf(item)->data->typeAndLevel, EnumSource::Field, EnumItemInfoPage::None,
                                Items::RecordOf(item)->data, live->collectablesSpawnZone.Get());
        });
        // Buttons start hidden; ShowInfoBtnOfItems shows the one of the selected cell.
        SetShown(cell->infoBtn.Get(), false);
    }
}

// The item slots of the quests window's cards, once the window has made all three kinds of card.
void ItemInfoBaseLogic::ConnectToBtnEvents() {
    if (_connectedToQuestsPreviewsEvents || !_questViewSpawned || !_quests)
        return;
    std::optional<std::vector<Quests::QuestCardItemSlot>> slots = _quests->QuestCardItemSlots();
    // No answer means that some kind of card is not made yet. The flag below is still false, so
    // the next frame asks again.
    if (!slots)
        return;
    _connectedToQuestsPreviewsEvents = true;
    for (Quests::QuestCardItemSlot& slot : *slots)
        Listen(slot.infoBtn.Get(), [this, item = std::move(slot.item)] {
            // The slot's function is asked at click time and gives nothing once the slot is gone;
            // an empty function is treated the same way.
            if (const std::optional<Items::Data::ItemTypeAndLevel> shown = item ? item() : std::nullopt)
                ItemInfoClicked(*shown, EnumSource::Quests, EnumItemInfoPage::None, nullptr, nullptr);
        });
}

void ItemInfoBaseLogic::SelectionChanged(const Items::Logic::CellSelection& change) {
    // Every change hides the button of the cell it leaves, so two changes in one frame (a pick-up and a
    // release) leave none behind.
    if (change.previousCell && change.previousCell != change.cell)
        SetShown(change.previousCell->infoBtn.Get(), false);
    _selectionChanged = true;
}

// Works on the selected cell alone, and only after the selection or the items changed. With
// nothing selected there is no button to set, as SelectionChanged has already hidden the one left
// behind.
void ItemInfoBaseLogic::ShowInfoBtnOfItems() {
    if (!_items || (!_selectionChanged && !_itemsChanged))
        return;
    Items::Refs::CellRefs* selected = _items->selectedCell;
    if (!selected)
        return;
    // Starts as false, so an empty cell, a Closed item, a type without settings and a type that
    // asks for no button all end with the button hidden.
    bool shown = false;
    if (Items::Refs::ItemRefs* item = _items->GetItem(selected->field, selected->position);
        item && Items::RecordOf(item)->data)
        if (Items::RecordOf(item)->data->accessState != EnumItemAccessState::Closed)
            if (const auto* settings = Settings(Items::RecordOf(item)->data->typeAndLevel.type))
                shown = !settings->dontShowInfoBtn;
    SetShown(selected->infoBtn.Get(), shown);
}

// ---- header -----------------------------------------------------------------------------------------

ItemInfoBaseLogic::ItemDataPtr ItemInfoBaseLogic::ResolvedItem() const {
    ItemInfoViewRefs* panel = Panel();
    if (!panel)
        return nullptr;
    // A record handed over at opening wins over any search, so the exact item clicked is meant
    // even when equal ones lie beside it.
    if (panel->itemData)
        return panel->itemData;
    // With just a type and level known, the first Opened item that equals both is taken. Of two
    // level 3 items of one type on the board, the one earlier in the list is sold.
    const ItemTypeAndLevel wanted = panel->itemTypeAndLevel;
    if (panel->source == EnumSource::Storage && _storage) {
        for (const ItemDataPtr& item : _storage->Items())
            if (item && item->typeAndLevel == wanted && item->accessState == EnumItemAccessState::Opened)
                return item;
    } else if (panel->source == EnumSource::Field && _items && _items->items) {
        for (Items::Refs::ItemRefs* view : *_items->items)
            if (const Items::Data::ItemData* data = Items::DataOf(view);
                data && data->typeAndLevel == wanted && data->accessState == EnumItemAccessState::Opened)
                return Items::RecordOf(view)->data;
    }
    // Openings from the shop, the quests or a golden tool end here with no item, which keeps the
    // sell and get groups hidden.
    return nullptr;
}

// Expects a live panel: RefreshHeaderView checks it before calling.
bool ItemInfoBaseLogic::IsSellable(const ItemDataPtr& resolved, const Items::Settings::ItemSettings& settings) const {
    if (!resolved || settings.sellDisabled || resolved->accessState != EnumItemAccessState::Opened)
        return false;
    if (_experience && _experience->playerLevel < settings.minPlayerLevelForSellingItem)
        return false;
    const ItemTypeAndLevel typeAndLevel = Panel()->itemTypeAndLevel;
    if (_items && settings.topLevelItemSellDisabled) {
        // Guards the last top-level item. With a top spawned level of 8, a level 8 item cannot be
        // sold while it is the one Opened item of its kind on the current field; with a second
        // one, or at level 7, this rule lets it pass. Without metadata for the type the top level
        // stays 0, so every level counts as the top.
        const size_t count = _items->GetRecords(_items->field, typeAndLevel, EnumItemAccessState::Opened).size();
        int32_t maxSpawned = 0;
        for (const auto& meta : _items->itemsMetaDatas)
            if (meta && meta->type == typeAndLevel.type)
                maxSpawned = meta->maxSpawnedLevel;
        if (count < static_cast<size_t>(MIN_SAME_GENERATOR_FOR_SELL) && resolved->typeAndLevel.level >= maxSpawned)
            return false;
    }
    // The astronomy board sells nothing before ten of its tasks are complete; none are while it is not in
    // the game.
    if (_items && _items->field == Items::Data::EnumField::Astronomy)
        return false;
    return true;
}

// Redrawn every frame while the panel has an item, with no change check, so a new price, access
// state or language shows up by itself.
void ItemInfoBaseLogic::RefreshHeaderView() {
    ItemInfoViewRefs* panel = Panel();
    if (!panel || panel->itemTypeAndLevel.type == EnumItemType::None || !_items)
        return;
    const ItemTypeAndLevel item = panel->itemTypeAndLevel;
    const Items::Settings::ItemSettings* settings = Settings(item.type);
    if (!settings)
        return;
    const ItemDataPtr resolved = ResolvedItem();
    if (panel->itemNameText)
        panel->itemNameText->text = FirstCharToUpper(_items->GetItemName(item, false));
    if (panel->itemLevelText) {
        // Power-ups and golden tools show a fixed word in place of a level. For others, level 5 of
        // 5 gives the localized level text followed by the localized "max" in brackets, and level
        // 4 gives the level text alone.
        std::string level;
        if (settings->isPowerUp) {
            level = Localization::Loc::Localize("power_up");
        } else if (settings->isGoldenTool) {
            level = Localization::Loc::Localize("golden_tool");
        } else {
            level = Localization::Loc::Localize("level", std::to_string(item.level));
            if (item.level == settings->maxLevel)
                level += " (" + Localization::Loc::Localize("max") + ")";
        }
        panel->itemLevelText->text = level;
    }
    if (panel->itemSpriteImage)
        panel->itemSpriteImage->sprite = _items->GetItemSprite(item, true);
    // A known record is priced as that record, otherwise by type and level; SellItem charges by
    // record too.
    if (panel->sellCostText)
        panel->sellCostText->text =
            std::to_string(panel->itemData ? _items->GetItemSellCost(*panel->itemData) : _items->GetItemSellCost(item));
    SetShown(panel->sellObj.Get(), IsSellable(resolved, *settings));
    const EnumItemType type = settings->type;
    const bool consumable = type == EnumItemType::Apple || type == EnumItemType::Bean ||
                            type == EnumItemType::MetalCoin || type == EnumItemType::Emerald;
    SetShown(panel->getObj.Get(), resolved && resolved->accessState == EnumItemAccessState::Opened && consumable);
    if (ConsumableBtnRefs* get = panel->getBtn.Get()) {
        // The four tests name different types, so at most one of these pictures is visible at a
        // time.
        SetShown(get->coinsObj.Get(), type == EnumItemType::MetalCoin);
        SetShown(get->emeraldsObj.Get(), type == EnumItemType::Emerald);
        SetShown(get->expObj.Get(), type == EnumItemType::Apple);
        SetShown(get->energyObj.Get(),
                 type == EnumItemType::Bean || type == EnumItemType::Energy3 || type == EnumItemType::Energy5);
        if (get->amountText)
            get->amountText->text = consumable ? std::to_string(_items->GetConsumeItemResultAmount(item)) : "";
    }
}

// ---- tabs -------------------------------------------------------------------------------------------

std::vector<EnumItemInfoPage> ItemInfoBaseLogic::SortedPages() const {
    // Empty while there is no panel or no page list. RefreshTabsViews and TabBtnClicked both use
    // this order, which keeps a tab's label and its click on the same page.
    ItemInfoViewRefs* panel = Panel();
    return panel && panel->pages ? ItemInfoPagesHelper::SortedPages(*panel->pages) : std::vector<EnumItemInfoPage>();
}

void ItemInfoBaseLogic::RefreshTabsViews() {
    ItemInfoViewRefs* panel = Panel();
    if (!panel || !panel->pages)
        return;
    const std::string& language = ItemInfoPagesHelper::CurrentLanguage();
    // Nothing is redrawn while the list, the page and the language equal those kept by the last
    // OnUpdate. A tab click changes the page and a language switch the language, and either gets
    // past this line.
    if (panel->pages == _pages && panel->page == _page && language == _language)
        return;
    // With no pages there is no first one to fall back on, so the bars and the page stay as they
    // are.
    if (panel->pages->empty())
        return;
    const std::vector<EnumItemInfoPage> sorted = SortedPages();
    // Keeps the page valid: one missing from the list becomes the first tab. OnUpdate then stores
    // the corrected page, so the next frame finds no difference.
    if (std::find(sorted.begin(), sorted.end(), panel->page) == sorted.end())
        panel->page = sorted.front();
    const size_t count = sorted.size();
    // One bar fits each count: two pages show the double bar and hide the others. More than three
    // pages show no bar.
    SetShown(panel->tabsSingleObj.Get(), count == 1);
    SetShown(panel->tabsDoubleObj.Get(), count == 2);
    SetShown(panel->tabsTripleObj.Get(), count == 3);
    auto label = [&](EnumItemInfoPage kind) {
        // "Error" is not a localization key, so it is shown as it stands.
        const std::string key = ItemInfoPagesHelper::GetPageName(kind, static_cast<int>(count));
        return key == "Error" ? key : Localization::Loc::Localize(key);
    };
    // Fills tab i of one bar and marks it if its page is the current one. An index past the bar's
    // texts is skipped, so the third of three pages leaves a double bar with two texts untouched.
    auto write = [&](const Refs<platform::ui::Text>& texts, const Refs<platform::GameObject>& tabs, size_t i,
                     EnumItemInfoPage kind, const std::string& text, platform::Color color) {
        if (i >= texts.size())
            return;
        if (platform::ui::Text* widget = texts[i].Get()) {
            widget->text = text;
            widget->color = color;
        }
        if (i < tabs.size())
            SetShown(tabs[i].Get(), kind == panel->page);
    };
    // Both larger bars are filled whatever the count; the hidden one does no harm and needs no
    // case of its own.
    for (size_t i = 0; i < count; ++i) {
        const EnumItemInfoPage kind = sorted[i];
        const std::string text = label(kind);
        const platform::Color color = kind == panel->page ? panel->tabTextActiveColor : panel->tabTextInactiveColor;
        if (i == 0 && panel->tabsSingleText)
            panel->tabsSingleText->text = text;
        write(panel->tabsDoubleTexts, panel->tabsDoubleTabs, i, kind, text, color);
        write(panel->tabsTripleTexts, panel->tabsTripleTabs, i, kind, text, color);
    }
}

// Only writes the page; the next RefreshTabsViews sees the difference and redraws the tabs.
void ItemInfoBaseLogic::TabBtnClicked(int tabId) {
    const std::vector<EnumItemInfoPage> sorted = SortedPages();
    // A bar can have more buttons than there are pages, so the index is checked. Pages exist only
    // with a panel, which is why Panel() needs no test here.
    if (tabId >= 0 && static_cast<size_t>(tabId) < sorted.size())
        Panel()->page = sorted[static_cast<size_t>(tabId)];
}

} // namespace ItemInfo
