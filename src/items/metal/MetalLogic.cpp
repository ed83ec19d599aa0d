/*
 * Offers an emptied generator for repair or sale and carries out the player's choice. Each update
 * first finishes repairs left over from the previous session, then places or hides the bubble for
 * the selected item, then writes its texts. A bubble button opens the question, and its yes either
 * sells the item or creates a currency transaction. The repair starts from the wallet's completion
 * event, not from the click, and a delayed routine does the refill. Between these steps the item
 * is remembered by its record, and each step looks up the current view again.
 */
#include "items/metal/MetalLogic.h"

#include "items/metal/MetalViewRefs.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/StoredItemsSettings.h"

#include "common/Yield.h"
#include "core/audio/SoundData.h"
#include "core/localization/Loc.h"
#include "items/refs/BuildEffectRefs.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <numeric>

namespace Items::Metal {

using Refs::ItemRefs;

namespace {

bool IsGenerator(const Data::BoardItem* item) {
    return item && item->data && item->data->typeAndLevel == MetalLogic::Generator;
}

bool IsGenerator(const ItemRefs* item) {
    return item && IsGenerator(item->record.get());
}

// Touches the object only when its state differs, since the update asks for the same state frame
// after frame.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

bool IsActive(const platform::Ref<platform::GameObject>& object) {
    return object && object->ActiveSelf();
}

} // namespace

// Judged by the stored count and isRepairing; the needRepair flag is not consulted. With 0 items
// left and no repair running the offer stands; once a payment sets isRepairing it is withdrawn, so
// the bubble closes and RestoreMetal refuses a second charge during the delay.
bool MetalLogic::NeedsRepairOffer(const Data::BoardItem* item) {
    return IsGenerator(item) && item->data->StoredItemsCountLeft() == 0 && !item->data->isRepairing;
}

void MetalLogic::OnAwake() {
    if (_items)
        _onItemEmptified =
            _items->OnItemEmptified.Subscribe([this](Data::BoardItem& item) { SetNeedRepairOnEmptified(item); });
    if (_shop)
        _onTransactionComplete =
            _shop->OnTransactionComplete.Subscribe([this](const Shop::Logic::CurrencyWallet::TransactionPtr& transaction) {
                OnTransactionComplete(transaction);
            });
    if (restoreMetalView) {
        if (restoreMetalView->restoreBtn)
            restoreMetalView->restoreBtn->onClick.AddListener([this] { ShowRestoreConfirmationPopup(); });
        if (restoreMetalView->sellBtn)
            restoreMetalView->sellBtn->onClick.AddListener([this] { ShowSellConfirmationPopup(); });
    }
    if (metalConfirmationView) {
        if (metalConfirmationView->yesBtn)
            metalConfirmationView->yesBtn->onClick.AddListener([this] { ConfirmationClicked(); });
        if (metalConfirmationView->noBtn)
            metalConfirmationView->noBtn->onClick.AddListener([this] { HideConfirmation(); });
    }
}

void MetalLogic::OnDestroyed() {
    _onItemEmptified.Disconnect();
    _onTransactionComplete.Disconnect();
}

// The check of _items here covers the methods below that use it unchecked. ShowHideView goes
// before RefreshView because it sets _item, so a newly shown bubble gets its texts in the same
// frame.
void MetalLogic::OnUpdate() {
    if (!_items)
        return;
    RestoreItemsOnGameStart();
    ShowHideView();
    RefreshView();
}

void MetalLogic::ShowHideView() {
    RestoreMetalViewRefs* bubble = restoreMetalView.Get();
    if (!bubble)
        return;
    ItemRefs* selected = _items->selectedItem;
    if (!NeedsRepairOffer(selected ? selected->record.get() : nullptr) || !_items->selectedCell) {
        SetActive(bubble->view, false);
        _item.reset();
        return;
    }
    // Selecting another generator while the bubble is open hides it first, so that the block below
    // runs again. Going from A to B, _item still holds A, the bubble is switched off, then shown
    // at B's cell and _item becomes B. With the same generator still selected nothing is moved.
    if (_item.lock() != selected->record->data)
        SetActive(bubble->view, false);
    if (!IsActive(bubble->view)) {
        SetActive(bubble->view, true);
        if (platform::GameObject* toMove = bubble->toMove.Get())
            platform::ui::RectTransform::SetWorldPosition(
                *toMove, _items->GetCellPosition(_items->selectedCell->field, _items->selectedCell->position));
        _item = selected->record->data;
    }
}

// Rewrites the texts only when the generator or the localization source changed, the source being
// compared by address. _textsItem owns its record, so a new record can't appear at the same
// address and pass for the old one.
void MetalLogic::RefreshView() {
    RestoreMetalViewRefs* bubble = restoreMetalView.Get();
    const std::shared_ptr<Data::ItemData> item = _item.lock();
    const void* language = Localization::Loc::Source().get();
    if (!bubble || !item || (item == _textsItem && language == _language))
        return;
    _textsItem = item;
    _language = language;
    if (bubble->sellCoinsText)
        bubble->sellCoinsText->text = fmt::format("{0} <sprite=\"coin\" index=0> {1}",
                                                  Localization::Loc::Localize("sell"), _items->GetItemSellCost(*item));
    if (bubble->restoreCostText)
        bubble->restoreCostText->text = Localization::Loc::Localize(
            "restore_the_metal", std::to_string(_items->settings.metalRepairCostInEmeralds));
}

// Needs no selected item, since the repair price comes from the settings alone. Hiding the sell
// text is more than looks: ConfirmationClicked takes an active sell text to mean a sale.
void MetalLogic::ShowRestoreConfirmationPopup() {
    MetalConfirmationViewRefs* question = metalConfirmationView.Get();
    if (!question || !_items)
        return;
    SetActive(question->view, true);
    if (question->sellForText)
        question->sellForText->GetGameObject().SetActive(false);
    if (question->restoreForText) {
        question->restoreForText->GetGameObject().SetActive(true);
        question->restoreForText->text = Localization::Loc::Localize(
            "restore_for", fmt::format(" <sprite=\"gem\" index=0> {0}", _items->settings.metalRepairCostInEmeralds));
    }
}

// Unlike the restore question, this one needs the bubble's generator, because the sale price
// depends on the item.
void MetalLogic::ShowSellConfirmationPopup() {
    MetalConfirmationViewRefs* question = metalConfirmationView.Get();
    const std::shared_ptr<Data::ItemData> item = _item.lock();
    if (!question || !_items || !item)
        return;
    SetActive(question->view, true);
    if (question->restoreForText)
        question->restoreForText->GetGameObject().SetActive(false);
    if (question->sellForText) {
        question->sellForText->GetGameObject().SetActive(true);
        question->sellForText->text = Localization::Loc::Localize(
            "sell_for", fmt::format(" <sprite=\"coin\" index=0> {0}", _items->GetItemSellCost(*item)));
    }
}

// The visible text decides the action. A sale closes the question at once, while a restore leaves
// it open until OnTransactionComplete closes it after a successful payment.
void MetalLogic::ConfirmationClicked() {
    MetalConfirmationViewRefs* question = metalConfirmationView.Get();
    ItemRefs* item = _items ? _items->ToRefs(_item.lock().get()) : nullptr;
    const bool sell = question && question->sellForText && question->sellForText->GetGameObject().ActiveSelf();
    if (sell) {
        SellMetal(item);
        HideConfirmation();
    } else {
        RestoreMetal(item);
    }
}

void MetalLogic::HideConfirmation() {
    if (metalConfirmationView)
        SetActive(metalConfirmationView->view, false);
}

void MetalLogic::SetNeedRepairOnEmptified(Data::BoardItem& item) {
    if (!item.data || item.data->typeAndLevel != Generator)
        return;
    // Set before the event is raised, so listeners already find the item marked.
    item.data->needRepair = true;
    if (_metal)
        _metal->OnNeedRepair.Invoke(_items->ViewOf(item));
}

void MetalLogic::RestoreMetal(ItemRefs* item) {
    if (!_items || !_shop || !NeedsRepairOffer(item ? item->record.get() : nullptr))
        return;
    const int32_t price = _items->settings.metalRepairCostInEmeralds;
    // Remembered before the transaction is created, so the completion handler finds the record
    // even if it is called from within CreateTransaction.
    _restoring = item->record->data;
    // The amount is negative because it is a charge, and the comparison lets an exact balance pay:
    // at a price of 10, 10 emeralds give true and 9 give false.
    _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
        "restore_metal", Shop::Data::EnumCurrencyChangeCategory::RestoreMetal, Shop::Data::EnumCurrencyType::Emeralds,
        -price, _shop->emeralds >= price, false));
}

void MetalLogic::SellMetal(ItemRefs* item) {
    if (_itemInfo && IsGenerator(item))
        _itemInfo->SellItem(item->record->data, ItemInfo::Data::EnumSource::Field);
}

// The wallet reports other purchases here too, so anything but a successful restore payment is
// passed over.
void MetalLogic::OnTransactionComplete(const Shop::Logic::CurrencyWallet::TransactionPtr& transaction) {
    if (!transaction || !transaction->success ||
        transaction->category != Shop::Data::EnumCurrencyChangeCategory::RestoreMetal)
        return;
    const std::shared_ptr<Data::ItemData> item = _restoring.lock();
    _restoring.reset();
    ItemRefs* view = _items ? _items->ToRefs(item.get()) : nullptr;
    if (!view)
        return;
    // Set before the wait: it withdraws the offer at once and marks the record for
    // RestoreItemsOnGameStart should the game close before the refill.
    item->isRepairing = true;
    if (Room::Refs::RoomBuildEffectRefs* effect = view->buildEffect.Get()) {
        effect->GetGameObject().SetActive(true);
        if (platform::animation::Animator* animator = effect->animator.Get()) {
            // RepairMetal switches this object off when a repair ends, so a later repair must
            // switch it on again before the trigger.
            animator->GetGameObject().SetActive(true);
            animator->SetTrigger("Play");
        }
    }
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::MetalRestore, 1.0f});
    StartRoutine(RepairLater(item, _room ? _room->BuildEffectSeconds() : 0.0f));
    HideConfirmation();
}

// The parameters are taken by value because the routine outlives the call that started it. The
// view is looked up after the wait, as the item may have changed views or left the board by then.
platform::Routine MetalLogic::RepairLater(std::weak_ptr<Data::ItemData> item, float delay) {
    co_yield Utils::Yield::WaitForSeconds(delay);
    const std::shared_ptr<Data::ItemData> data = item.lock();
    if (data && _items)
        RepairMetal(_items->ToRefs(data.get()), true);
}

void MetalLogic::RepairMetal(ItemRefs* item, bool withEffect) {
    if (!_items || !item || !item->record->data)
        return;
    if (Room::Refs::RoomBuildEffectRefs* effect = item->buildEffect.Get(); effect && withEffect) {
        // The cloud gives way to the dust of the finished work.
        effect->GetGameObject().SetActive(true);
        if (effect->animator)
            effect->animator->GetGameObject().SetActive(false);
        if (platform::particles::ParticleSystem* dust = effect->effectPs.Get()) {
            dust->Stop(true);
            dust->Play();
        }
    }
    Data::ItemData& data = *item->record->data;
    const Settings::StoredItemsSettings* content = _items->GetStoredSettings(*item);
    // A full load is the sum of the quantities, so {3, 2, 5} gives 10; an item without stored
    // settings gets 0.
    data.SetStoredItemsCountLeft(content ? std::accumulate(content->quantities.begin(), content->quantities.end(), 0)
                                         : 0);
    // Guarantees a first entry before it is zeroed; further entries keep their counts.
    if (data.givenItemsCount.empty())
        data.givenItemsCount.push_back(0);
    data.givenItemsCount[0] = 0;
    // Both flags are cleared before OnRestored, so listeners that check the item see it as
    // repaired.
    data.isRepairing = false;
    data.needRepair = false;
    if (_metal)
        _metal->OnRestored.Invoke(item);
}

// Waits until the board has views, then runs once. A later pass would also catch repairs still
// waiting in RepairLater and refill them before their delay is over.
void MetalLogic::RestoreItemsOnGameStart() {
    if (_metalsRestoredAtGameStart || _items->items->empty())
        return;
    _metalsRestoredAtGameStart = true;
    const Logic::ItemsFeature::ItemViewsArray views = _items->items;
    for (ItemRefs* view : *views)
        if (IsGenerator(view) && view->record->data->isRepairing)
            RepairMetal(view, true);
}

} // namespace Items::Metal
