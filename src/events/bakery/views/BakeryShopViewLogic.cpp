/*
 * Draws the bakery shop's rows, sells what they offer and announces changes that affect the shop's
 * layout. OnStart ties each settings row to the button with the same index; from then on
 * RedrawRows repaints upgrades and items after a transaction, a Bakery event change or a language
 * change. Buying has two halves: BuyRow and BuyDough check the offer and create a transaction, and
 * its completion calls GrantRow or GrantDough to hand over the goods and save. Levels are read
 * afresh from BakeryFeature in each step. OnUpdate compares with values stored by the previous
 * update, so its order matters.
 */
#include "events/bakery/views/BakeryShopViewLogic.h"

#include "events/bakery/BakeryChest.h"
#include "events/bakery/BakeryEconomy.h"

#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/views/ScrollShopRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "views/ViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Bakery::Views {

using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Shop::Data::EnumCurrencyChangeCategory;
using Shop::Data::EnumCurrencyType;

namespace {

// Parts of a button may be absent; the helpers skip those, so one drawing routine serves buttons
// of different make-up.
void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (platform::ui::Text* alive = text.Get())
        alive->text = value;
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* alive = object.Get())
        alive->SetActive(shown);
}

} // namespace

void BakeryShopViewLogic::OnAwake() {
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe(
            [this](::Views::Data::EnumView view, bool isActive) { ShowView(view, isActive); });
    if (_gameEvents)
        _onEventStateChanged = _gameEvents->OnEventStateChanged.Subscribe([this](GameEvents::IGameEvent* event, auto) {
            // Other events change nothing in these rows, so they cause no redraw.
            if (event && event->EventType() == GameEvents::Data::EnumGameEventType::Bakery)
                RedrawRows();
        });
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const Shop::Logic::ShopFeature::TransactionPtr&) { RedrawRows(); });
}

void BakeryShopViewLogic::OnStart() {
    BakeryShopViewRefs* view = _bakeryShop && _bakeryShop->viewRefs ? _bakeryShop->viewRefs.Get() : nullptr;
    if (!view)
        return;
    const BakeryShopSettings& settings = _bakeryShop->settings;
    platform::Ref<BakeryShopViewLogic> self = this;
    const auto bindRow = [&](const std::vector<BakeryItemData>& rows, const auto& buttons) {
        // The shorter list sets the limit: with 5 rows and 3 buttons the last 2 rows are not
        // bound.
        for (size_t i = 0; i < rows.size() && i < buttons.size(); ++i) {
            BakeryItemButtonRef* button = buttons[i].Get();
            if (!button)
                continue;
            // The callbacks run long after this loop, so they capture their own copy of the row
            // and references that they test before use.
            const BakeryItemData row = rows[i];
            platform::Ref<BakeryItemButtonRef> ref = button;
            SetText(button->label, Localization::Loc::Localize(row.name));
            SetText(button->upgradedLabel, Localization::Loc::Localize(settings.translation.upgradedKey));
            if (button->buyButton)
                button->buyButton->onClick.AddListener([self, row, ref] {
                    if (self && ref)
                        self->BuyRow(row, ref.Get());
                });
            if (button->infoButton)
                button->infoButton->onClick.AddListener([self, row] {
                    BakeryShopViewLogic* logic = self.Get();
                    if (!logic || !logic->_itemInfo || !logic->_bakery)
                        return;
                    const EnumItemType type = row.itemData.type;
                    // Read at the tap, not when binding, so the info window follows upgrades
                    // bought since.
                    const int32_t level = logic->_bakery->GetEventItemLevel(type);
                    const int32_t top = logic->_bakery->GetEventItemMaxLevel(type);
                    // Stored levels start at 0 and item levels at 1, and an appliance is shown at
                    // the level being sold. With top 2, level 0 shows item level 2, while level 2,
                    // already the top, shows 3. Goods other than appliances show level 1.
                    const int32_t shown = Economy::IsAppliance(type) ? (level != top ? level + 2 : level + 1) : 1;
                    logic->_itemInfo->ShowItemInfo(ItemTypeAndLevel{type, std::max(1, shown)},
                                                   ItemInfo::Data::EnumSource::BakeryShop,
                                                   ItemInfo::Data::EnumItemInfoPage::None, nullptr);
                });
        }
    };
    bindRow(settings.upgrades, view->upgradeButtons);
    bindRow(settings.shopItems, view->itemButtons);
    // The index k picks the button, the pack size, the price and the sprite alike, so those lists
    // must keep the same order.
    for (size_t k = 0; k < view->doughButtons.size() && k < std::size(DoughPacks); ++k) {
        BakeryItemButtonRef* button = view->doughButtons[k].Get();
        if (!button)
            continue;
        platform::Ref<BakeryItemButtonRef> ref = button;
        if (button->buyButton)
            button->buyButton->onClick.AddListener([self, k, ref] {
                if (self && ref)
                    self->BuyDough(k, ref.Get());
            });
        if (button->infoButton)
            button->infoButton->onClick.AddListener([self] {
                if (BakeryShopViewLogic* logic = self.Get(); logic && logic->_itemInfo)
                    logic->_itemInfo->ShowItemInfo(ItemTypeAndLevel{EnumItemType::Dough, 1},
                                                   ItemInfo::Data::EnumSource::BakeryShop,
                                                   ItemInfo::Data::EnumItemInfoPage::None, nullptr);
            });
        // Dough buttons are drawn here only; RedrawRows covers the upgrades and the shop items.
        DrawDough(k, *button);
    }
    if (view->showNewMenuRecipesButton)
        view->showNewMenuRecipesButton->onClick.AddListener([self] {
            if (self)
                self->ShowNewRecipes();
        });
    RedrawRows();
}

// These three callbacks capture a bare this, so they must be disconnected before the object goes.
// The button callbacks hold a reference they test instead.
void BakeryShopViewLogic::OnDestroyed() {
    _onSetActive.Disconnect();
    _onEventStateChanged.Disconnect();
    _onTransactionComplete.Disconnect();
}

void BakeryShopViewLogic::CalculateIfShopUnlocked() {
    if (!_tutorial || !_bakeryShop)
        return;
    const int32_t count = _tutorial->CompleteStepsCount();
    const int32_t type = _tutorial->CurrentStepType();
    // The unlock is worked out again only when the tutorial has moved, that is, when the number of
    // complete steps or the current step type differs from the remembered one.
    if (count == _completeTutorialStepsCount && type == _currentStepType)
        return;
    // The shop counts as unlocked for good once UnlockingStep is complete, and before that only
    // while one of the two shop steps is the current one.
    _bakeryShop->isUnlocked =
        _tutorial->IsStepComplete(UnlockingStep) || type == OpenShopStepType || type == BuyBakeryMenuStepType;
    _completeTutorialStepsCount = count;
    _currentStepType = type;
}

void BakeryShopViewLogic::OnUpdate() {
    if (!_bakeryShop)
        return;
    // Must run before HandleUIUpdate, which compares the fresh isUnlocked with the one stored at
    // the end of the previous update.
    CalculateIfShopUnlocked();
    HandleUIUpdate();
    const int32_t language = static_cast<int32_t>(Localization::LocalizationFeature::Language());
    if (language != _language) {
        _language = language;
        RedrawRows();
        if (BakeryShopViewRefs* view = _bakeryShop->viewRefs.Get()) {
            const BakeryShopTranslationSettings& keys = _bakeryShop->settings.translation;
            SetText(view->buyDragonsLabel, Localization::Loc::Localize(keys.buyDragonsKey));
            SetText(view->bakeryEventUpgradesLabel, Localization::Loc::Localize(keys.bakeryEventUpgradesKey));
        }
    }
    const Shop::Views::ShopViewRefs* shopView = _shop ? _shop->shopView.Get() : nullptr;
    // Stored last: set any earlier, these would equal the current values and HandleUIUpdate would
    // see no change.
    _previousActiveState = shopView && shopView->view && shopView->view->isActive;
    _field = _items ? _items->field : EnumField::None;
    _isBakeryShopUnlocked = _bakeryShop->isUnlocked;
}

void BakeryShopViewLogic::HandleUIUpdate() {
    const Shop::Views::ShopViewRefs* shopView = _shop ? _shop->shopView.Get() : nullptr;
    const bool shown = shopView && shopView->view && shopView->view->isActive;
    const EnumField field = _items ? _items->field : EnumField::None;
    const int32_t stepType = _tutorial ? _tutorial->CurrentStepType() : 0;
    // Nothing is announced while the shop is closed. Opening it is itself a change, since the
    // previous state was inactive.
    if (!shown || (field == _field && _bakeryShop->isUnlocked == _isBakeryShopUnlocked &&
                   stepType == _currentStepType && shown == _previousActiveState))
        return;
    // The signal goes out now and again two frames later, so its listeners must bear being called
    // twice for one change.
    _bakeryShop->OnUiUpdated.Invoke();
    platform::Ref<BakeryShopFeature> shop = _bakeryShop.Get();
    Common::DelayedCallUtil::SkipFrames(*this, 2, [shop] {
        if (shop)
            shop->OnUiUpdated.Invoke();
    });
}

// Which view opened does not matter; what counts is that one became active while the Bakery field
// is current.
void BakeryShopViewLogic::ShowView(::Views::Data::EnumView, bool isActive) {
    if (!isActive || !_items || _items->field != EnumField::Bakery || !_bakeryShop || !_shop)
        return;
    const int32_t stepType = _tutorial ? _tutorial->CurrentStepType() : 0;
    // Two tutorial steps, buying a menu and buying a stove, may show the bakery's goods although
    // the shop is still locked.
    if (!_bakeryShop->isUnlocked && stepType != BuyBakeryMenuStepType && stepType != BuyBakeryStoveStepType)
        return;
    Shop::Views::ShopViewRefs* shopView = _shop->shopView.Get();
    if (!shopView || !shopView->shopScroll || !shopView->shopScroll->content)
        return;
    if (auto* scroll = shopView->shopScroll->content->GetComponent<Shop::Views::ScrollShopRefs>())
        scroll->ShowShopObjects(EnumField::Bakery);
}

int32_t BakeryShopViewLogic::Balance(EnumCurrencyType currency) const {
    if (!_shop)
        return 0;
    // Every currency other than Coins is answered with the emerald balance, so a row priced in a
    // third currency would need its own case.
    return currency == EnumCurrencyType::Coins ? _shop->money : _shop->emeralds;
}

std::string BakeryShopViewLogic::RowIcon(EnumItemType type) const {
    if (!_items || !_bakery)
        return {};
    if (!Economy::IsAppliance(type))
        return _items->GetItemSprite(ItemTypeAndLevel{type, 1}, false);
    const int32_t level = _bakery->GetEventItemLevel(type);
    const int32_t top = _bakery->GetEventItemMaxLevel(type);
    // Same shift as in the info window: with top 2, level 0 gives the picture of item level 2 and
    // level 2 that of item level 3. The floor of 1 covers an appliance without level data, where
    // level and top of -1 would give 0.
    return _items->GetItemSprite(ItemTypeAndLevel{type, std::max(1, level < top ? level + 2 : level + 1)}, false);
}

// Checks _bakery and the view here because DrawRow uses _bakery without a test.
void BakeryShopViewLogic::RedrawRows() {
    BakeryShopViewRefs* view = _bakeryShop && _bakeryShop->viewRefs ? _bakeryShop->viewRefs.Get() : nullptr;
    if (!view || !_bakery)
        return;
    const BakeryShopSettings& settings = _bakeryShop->settings;
    for (size_t i = 0; i < settings.upgrades.size() && i < view->upgradeButtons.size(); ++i)
        if (view->upgradeButtons[i])
            DrawRow(settings.upgrades[i], *view->upgradeButtons[i]);
    for (size_t i = 0; i < settings.shopItems.size() && i < view->itemButtons.size(); ++i)
        if (view->itemButtons[i])
            DrawRow(settings.shopItems[i], *view->itemButtons[i]);
}

// Sets every part in both directions, shown or hidden, filled or emptied, so a row that stops
// being for sale keeps nothing from its earlier drawing.
void BakeryShopViewLogic::DrawRow(const BakeryItemData& row, BakeryItemButtonRef& button) {
    const EnumItemType type = row.itemData.type;
    const int32_t level = _bakery->GetEventItemLevel(type);
    const int32_t top = _bakery->GetEventItemMaxLevel(type);
    const bool forSale = Economy::IsRowForSale(_bakery->settings, type, row.canBeSoldOut, level, top);
    const Economy::RowPrice price = Economy::GetItemPrice(_bakery->settings, type, level);
    if (button.icon)
        button.icon->sprite = RowIcon(type);
    SetText(button.label, Localization::Loc::Localize(row.name));
    if (button.buyButton)
        button.buyButton->GetGameObject().SetActive(forSale);
    // The label marks a row that is no longer for sale yet has a level. A row without one, at -1,
    // shows neither label nor buy button. A button lacking the label passes an empty reference,
    // which SetShown skips.
    SetShown(button.upgradedLabel ? platform::Ref<platform::GameObject>(&button.upgradedLabel->GetGameObject())
                                  : platform::Ref<platform::GameObject>(),
             !forSale && level >= 0);
    SetText(button.price, forSale ? std::to_string(price.price) : std::string());
    SetShown(button.coinImageObj, forSale && price.currency == EnumCurrencyType::Coins);
    SetShown(button.emeraldImageObj, forSale && price.currency == EnumCurrencyType::Emeralds);
    if (forSale && !row.description.empty()) {
        // Names the level being bought, counted from 1: an appliance at stored level 0 reads "x2".
        SetText(button.description, Localization::Loc::Localize(row.description, std::to_string(level + 2)));
        SetText(button.multiplier, "x" + std::to_string(level + 2));
    } else {
        SetText(button.description, {});
        SetText(button.multiplier, {});
    }
}

void BakeryShopViewLogic::DrawDough(size_t pack, BakeryItemButtonRef& button) {
    const Settings::ItemCost* cost = _bakery ? Economy::FindCost(_bakery->settings, EnumItemType::Dough) : nullptr;
    SetText(button.label, fmt::format("x{0}", DoughPacks[pack]));
    // The two branches differ in kind, so the result is a temporary list that the const reference
    // keeps alive to the end of the function.
    const std::vector<std::string>& sprites = _bakery ? _bakery->settings.doughSprites : std::vector<std::string>{};
    // A pack without a sprite of its own falls back to the picture of level 1 dough.
    if (button.icon && _items)
        button.icon->sprite = pack < sprites.size() && !sprites[pack].empty()
                                  ? sprites[pack]
                                  : _items->GetItemSprite(ItemTypeAndLevel{EnumItemType::Dough, 1}, false);
    // Tested first in each use of cost below, so a missing cost is not dereferenced. A pack
    // without a price loses its buy button and both currency icons.
    const bool priced = cost && pack < cost->items.size();
    SetText(button.price, priced ? std::to_string(cost->items[pack]) : std::string());
    if (button.buyButton)
        button.buyButton->GetGameObject().SetActive(priced);
    SetShown(button.coinImageObj, priced && cost->currency == EnumCurrencyType::Coins);
    SetShown(button.emeraldImageObj, priced && cost->currency == EnumCurrencyType::Emeralds);
}

void BakeryShopViewLogic::BuyRow(const BakeryItemData& row, BakeryItemButtonRef* button) {
    if (!_bakery || !_shop || !_items || row.IsEmpty())
        return;
    const EnumItemType type = row.itemData.type;
    const int32_t level = _bakery->GetEventItemLevel(type);
    const int32_t top = _bakery->GetEventItemMaxLevel(type);
    // Asked again at the tap with the current level, because the button shows only what held at
    // the last redraw.
    if (!Economy::IsRowForSale(_bakery->settings, type, row.canBeSoldOut, level, top))
        return;
    const Economy::RowPrice price = Economy::GetItemPrice(_bakery->settings, type, level);
    // The delta is negative because the player pays: a price of 200 becomes -200, and a balance of
    // exactly 200 still covers it.
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        _items->ItemToString(row.itemData), EnumCurrencyChangeCategory::BakeryShop, price.currency, -price.price,
        Balance(price.currency) >= price.price);
    platform::Ref<BakeryShopViewLogic> self = this;
    // The spawn zone is held as a reference and resolved on completion, when the button may no
    // longer be there.
    platform::Ref<platform::GameObject> zone = button ? button->collectableSpawnZone.Get() : nullptr;
    transaction->TransactionComplete = [self, row, zone](Shop::Data::CurrencyTransaction&) {
        if (self)
            self->GrantRow(row, zone.Get());
    };
    _shop->CreateTransaction(transaction);
}

// Relies on BuyRow having checked _bakery and _items. The level is read again here, so the step up
// starts from the level at completion, not the one at the tap.
void BakeryShopViewLogic::GrantRow(const BakeryItemData& row, platform::GameObject* zone) {
    const EnumItemType type = row.itemData.type;
    const int32_t level = _bakery->GetEventItemLevel(type);
    const int32_t top = _bakery->GetEventItemMaxLevel(type);
    // Only rows with a level below the top are raised; the others, at -1 for instance, skip to the
    // delivery below.
    if (level >= 0 && level < top) {
        _bakery->SetEventItemLevel(type, level + 1);
        std::shared_ptr<Items::Data::ItemMetaData> meta;
        for (const auto& known : _items->itemsMetaDatas)
            if (known && known->type == type) {
                meta = known;
                break;
            }
        // A type met for the first time gets its entry here, so the level reached has somewhere to
        // be recorded.
        if (!meta) {
            meta = std::make_shared<Items::Data::ItemMetaData>(type);
            _items->itemsMetaDatas.push_back(meta);
        }
        // Known levels count from 1: going from stored level 0 to 1 records 2. It is set before
        // the event, so listeners read the new value.
        meta->maxKnownLevel = level + 2;
        _items->OnMaxKnownLevelChanged.Invoke(meta);
    }
    // Among these rows only the dragons are sent to the board's chest; an appliance's purchase is
    // the raised level itself.
    if (Economy::IsBakeryDragon(type))
        SendToBakeryChest(_items.Get(), {row.itemData}, zone);
    if (_saveAndLoadData)
        _saveAndLoadData->SaveData(true);
    // Comes after the level is raised, so the row offers the next step or, at the top, its
    // upgraded label.
    RedrawRows();
}

void BakeryShopViewLogic::BuyDough(size_t pack, BakeryItemButtonRef* button) {
    if (!_bakery || !_shop || !_items || pack >= std::size(DoughPacks))
        return;
    const Settings::ItemCost* cost = Economy::FindCost(_bakery->settings, EnumItemType::Dough);
    // Also guards the index into cost->items below. DrawDough hides the buy button by the same
    // condition, so a tap normally does not get here without a price.
    if (!cost || pack >= cost->items.size()) {
        platform::Log::Error(fmt::format("Cost Data of Item type: {0} Not Found", "Dough"), this);
        return;
    }
    const int32_t count = DoughPacks[pack];
    const int32_t price = cost->items[pack];
    // The id names the pack for the log; the count the goods are paid by travels with the callback.
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        fmt::format("{0}_{1}", _items->ItemToString(ItemTypeAndLevel{EnumItemType::Dough, 1}), count),
        EnumCurrencyChangeCategory::BakeryDough, cost->currency, -price, Balance(cost->currency) >= price);
    platform::Ref<BakeryShopViewLogic> self = this;
    platform::Ref<platform::GameObject> zone = button ? button->collectableSpawnZone.Get() : nullptr;
    // The callback carries the pack's count itself, so the grant does not depend on the pack list
    // or on parsing the transaction id.
    transaction->TransactionComplete = [self, count, zone](Shop::Data::CurrencyTransaction&) {
        if (self)
            self->GrantDough(count, zone.Get());
    };
    _shop->CreateTransaction(transaction);
}

// The chest receives single pieces: a count of 10 becomes ten entries of level 1 dough. The count
// must not be negative, as it is cast to an unsigned size.
void BakeryShopViewLogic::GrantDough(int32_t count, platform::GameObject* zone) {
    SendToBakeryChest(_items.Get(), std::vector<ItemTypeAndLevel>(static_cast<size_t>(count), {EnumItemType::Dough, 1}),
                      zone);
    if (_saveAndLoadData)
        _saveAndLoadData->SaveData(true);
}

// Lists what the next menu adds. menuLevel is both the number of menus owned and the index of the
// next one: at 2, menus 0 and 1 are old and menu 2 is shown.
void BakeryShopViewLogic::ShowNewRecipes() {
    if (!_bakery || !_gridItemsInfo || !_bakeryShop)
        return;
    const auto& menus = _bakery->settings.menus;
    const int32_t menuLevel = _bakery->menuLevel;
    // With every menu owned the index equals the list's size, there is no next menu, and no box
    // opens.
    if (menuLevel < 0 || menuLevel >= static_cast<int32_t>(menus.size()))
        return;
    std::vector<ItemTypeAndLevel> old;
    for (int32_t m = 0; m < menuLevel; ++m)
        for (const Settings::BakeryMenuTaskSettings& task : menus[static_cast<size_t>(m)].tasks)
            old.push_back(task.task);
    std::vector<GridItemsInfo::ItemInfoData> items;
    std::vector<ItemTypeAndLevel> seen;
    for (const Settings::BakeryMenuTaskSettings& task : menus[static_cast<size_t>(menuLevel)].tasks) {
        // A dish is left out if an owned menu already asks for it or if this menu has listed it
        // before. Type and level are compared together, so a higher level of a known dish can
        // still be new.
        if (std::find(old.begin(), old.end(), task.task) != old.end() ||
            std::find(seen.begin(), seen.end(), task.task) != seen.end())
            continue;
        seen.push_back(task.task);
        items.emplace_back(task.task);
    }
    // Opens the box even when the next menu adds nothing new; the list is then empty.
    _gridItemsInfo->ShowItemsInfoBox(Localization::Loc::Localize(_bakeryShop->settings.translation.newRecipes), items);
}

} // namespace Bakery::Views
