// MonthlyEventLogic's payouts, the season pass, the daily reward, and the event item's double tap and hint.
#include "events/monthly-event/MonthlyEventCalendar.h"
#include "events/monthly-event/MonthlyEventLogic.h"

#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"
#include "items/settings/ItemSettings.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "wallet/energy/EnergyTransaction.h"
#include "wallet/experience/ExperienceTransaction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>

namespace MonthlyEvent {

using Shop::Data::EnumCurrencyType;
using ::Views::Data::EnumView;

// Pays the list out entry by entry: things that aren't currency go to the chest, and each handled
// currency goes to the feature that owns it, skipped if that feature is absent. The id and the
// MonthlyEvent category travel with the currency transactions. Without a spawn zone the chest
// batches get a default rectangle, while experience receives the empty optional itself.
void MonthlyEventLogic::GetReward(const std::string& id, const Rewards& rewards,
                                  std::optional<platform::Rect> spawnZone, bool withAnimation) {
    const platform::Rect zone = spawnZone.value_or(platform::Rect{});
    // Energy entries are summed into one change: the energy queue takes them all, and one change moves the
    // counter once.
    int32_t energy = 0;
    // Kept apart from the sum so that posting depends on an energy entry having been met, not on
    // the total being non-zero.
    bool anyEnergy = false;
    for (const Items::Data::ItemWithCount& entry : rewards) {
        if (!entry.IsCurrency()) {
            if (!_items)
                continue;
            // One batch is posted per unit, and at least one: a count of 3 posts three, while a
            // count of 0 still gives a single item.
            for (int32_t n = 0; n < std::max(1, entry.count); ++n)
                _items->PostChestBatch(
                    Items::Data::ItemsToChestTransaction(entry.item, _items->field, zone, withAnimation));
            continue;
        }
        switch (entry.currency) {
        case EnumCurrencyType::Coins:
        case EnumCurrencyType::Emeralds:
            if (!_shop)
                break;
            _shop->SetSource(entry.currency, nullptr);
            _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
                id, Shop::Data::EnumCurrencyChangeCategory::MonthlyEvent, entry.currency, entry.count, true,
                !withAnimation));
            // Without animation the visible total is moved here by the same count as the
            // transaction. With animation it is left alone at this point.
            if (!withAnimation) {
                if (entry.currency == EnumCurrencyType::Emeralds)
                    _shop->emeraldsVisible += entry.count;
                else
                    _shop->moneyVisible += entry.count;
            }
            break;
        case EnumCurrencyType::Energy:
            energy += entry.count;
            anyEnergy = true;
            break;
        case EnumCurrencyType::Experience:
            if (_experience)
                _experience->AddExperience(Experience::Data::ExperienceTransaction(
                    id, Experience::Data::EnumExperienceChangeCategory::MonthlyEvent, entry.count, spawnZone));
            break;
        default:
            break;
        }
    }
    // Runs after the loop, so entries of 10 and 20 energy become a single transaction of 30.
    if (anyEnergy && _energy)
        _energy->PostTransaction(std::make_shared<Energy::Data::EnergyTransaction>(
            id, Energy::Data::EnumEnergyChangeCategory::MonthlyEvent, energy, !withAnimation));
}

// Looks through all configured events, whatever their dates, so a pass of an event that isn't
// running still counts. CanGrantNow is the narrower question about the current event.
bool MonthlyEventLogic::GrantsProduct(Purchases::Data::EnumProduct product) const {
    if (!_monthlyEvent)
        return false;
    const auto& events = _monthlyEvent->settings.Events;
    return std::any_of(events.begin(), events.end(), [product](const Settings::MonthlyEventSettings& e) {
        return e.PurchaseKeySeasonPass == product;
    });
}

bool MonthlyEventLogic::CanGrantNow(Purchases::Data::EnumProduct product) const {
    // Sold once per event, and only while an event runs (or waits on its last chance).
    const Settings::MonthlyEventSettings* event = _monthlyEvent ? _monthlyEvent->CurrentSettings() : nullptr;
    // The event pointer is null whenever _monthlyEvent is, so testing it first also guards the
    // dereference at the end of the condition.
    return event && event->PurchaseKeySeasonPass == product && !_monthlyEvent->CurrentEvent()->IsActiveSeasonPass();
}

// Applies a bought pass to the current event. A product belonging to another event, or a pass that
// is already active, changes nothing, which keeps the extra cells from being added twice.
void MonthlyEventLogic::OnPurchased(Purchases::Data::EnumProduct keyProduct) {
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent())
        return;
    const std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent->CurrentEvent();
    if (keyProduct != event->Settings->PurchaseKeySeasonPass || event->IsActiveSeasonPass())
        return;
    platform::Log::Info(fmt::format("Season pass of monthly event \"{0}\" activated", event->Settings->Id), this);
    // Set ahead of everything below: CollectFinishRewards reads this flag to decide whether pass
    // and daily rewards belong in the final payout, and a repeated call stops at the check above.
    event->SetIsActiveSeasonPass(true);
    if (_storage) {
        // Both counters grow by the same amount before the event is raised, so listeners already
        // read the new cell count.
        _storage->openedCellsCount += event->Settings->SeasonPassCountInventorySlot;
        _storage->purchasedAdditionalCells += event->Settings->SeasonPassCountInventorySlot;
        _storage->OnCellUnlocked.Invoke();
    }
    event->RiseSeasonPassBoughtEvent();
    // A purchase made after the end, during the last chance, closes the event at once. Otherwise
    // the daily reward screen is queued, as the pass opens those rewards.
    if (NowUtc() > event->Settings->End())
        FinishEvent();
    else if (_views)
        _views->AddWaiting(EnumView::MonthlyEventDailyReward);
    if (_views && _views->IsActive(EnumView::MonthlyEventLastChance))
        _views->SetActive(EnumView::MonthlyEventLastChance, false);
}

// Queues the daily reward screen when the pass is active, the event hasn't ended and a day is
// still unclaimed. The result tells whether a reward is due, so it is true even when there is no
// view feature to queue it on.
bool MonthlyEventLogic::TryShowDailyReward() {
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent())
        return false;
    const Data::MonthlyEvent& event = *_monthlyEvent->CurrentEvent();
    const int64_t now = NowUtc();
    if (!event.IsActiveSeasonPass() || now >= event.Settings->End() || event.Settings->DailyRewards.empty())
        return false;
    // The counter holds the last claimed day. With 2 claimed and day number 3 the reward is due;
    // after claiming day 3 it isn't until the number reaches 4.
    if (event.NumberDailyRewardReceived() >= Calendar::DayNumber(event.Settings->Start(), now))
        return false;
    if (_views)
        _views->AddWaiting(EnumView::MonthlyEventDailyReward);
    return true;
}

// Turns a tapped event item into points and, separately, closes the collect hint if it is up.
// Items of another type are ignored before either part.
void MonthlyEventLogic::OnDoubleTappedOnItem(const Items::Data::BoardItem& item) {
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent() || !item.data)
        return;
    const std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent->CurrentEvent();
    const Items::Data::ItemTypeAndLevel identity = item.data->typeAndLevel;
    if (identity.type != event->Settings->Item.type)
        return;
    const auto& points = event->Settings->ItemProgress;
    // Levels count from 1 and the table from 0, so level 3 reads points[2]. A level outside the
    // table earns nothing and the item stays on the board.
    if (identity.level >= 1 && identity.level - 1 < static_cast<int32_t>(points.size())) {
        event->AddProgressByEventItem(identity, points[static_cast<std::size_t>(identity.level - 1)]);
        if (_items)
            _items->DestroyItem(item.data, 0.0f);
        if (_views)
            _views->SetActive(EnumView::MonthlyEventProgress, true);
    }
    platform::GameObject* hint = _monthlyEvent->tutorialCollectItemView.Get();
    // All of these must hold, so a tap while no hint is showing doesn't complete the tutorial. The
    // daily reward is tried after the hint has been taken down.
    if (hint && hint->ActiveSelf() && _tutorial && _tutorial->IsCollectHintRunning()) {
        _tutorial->CompleteCollectHint();
        HideCollectHint();
        TryShowDailyReward();
    }
}

// Schedules the collect hint for an event item of the highest level on the main field, unless the
// hint was completed before. Nothing is shown here: the position and a short delay are stored.
void MonthlyEventLogic::OnTryShowTutorial(const Items::Data::BoardItem& item) {
    const Settings::MonthlyEventSettings* event = _monthlyEvent ? _monthlyEvent->CurrentSettings() : nullptr;
    if (!event || !item.data || !item.settings || (_tutorial && _tutorial->IsCollectHintCompleted()))
        return;
    if (item.data->typeAndLevel.type != event->Item.type || item.data->typeAndLevel.level != item.settings->maxLevel)
        return;
    if (item.data->field != Items::Data::EnumField::Main)
        return;
    _tutorialAt = item.data->position;
    _tutorialDelay = 0.2f;
}

// Only raises a flag, leaving the search for a later frame. A failed load leaves the flag as it
// was.
void MonthlyEventLogic::OnLoadedSave(bool success) {
    if (success)
        _findHintNextFrame = true;
}

void MonthlyEventLogic::ShowTutorial(Common::Vec2Int position) {
    // The target cell doubles as the mark that a hint is up, so a second call does nothing until
    // HideCollectHint clears it.
    if (_targetTutorialCell || !_items || !_tutorial)
        return;
    Items::Refs::CellRefs* cell = _items->GetCell(_items->field, position);
    if (!cell)
        return;
    _targetTutorialCell = cell;
    if (Items::Refs::ItemRefs* item = cell->item) {
        // Both flags must be cleared again by HideCollectHint, or the item would stay locked in
        // place after the hint.
        Items::RecordOf(item)->isOverCover = true;
        Items::RecordOf(item)->movingDisabled = true;
    }
    _items->ShowCellOnOverlay(cell);
    _tutorial->StartCollectHint();
    if (platform::GameObject* hand = _monthlyEvent->tutorialCollectItemHand.Get())
        platform::ui::RectTransform::SetWorldPosition(*hand, _items->GetCellPosition(_items->field, position));
    if (platform::GameObject* hint = _monthlyEvent->tutorialCollectItemView.Get())
        hint->SetActive(true);
}

// Undoes ShowTutorial and may be called with no hint up. The view is switched off even when no
// target cell is held.
void MonthlyEventLogic::HideCollectHint() {
    if (_targetTutorialCell) {
        // The item is read from the cell again rather than remembered, because
        // OnDoubleTappedOnItem asks for the tapped item's destruction before it calls this. An
        // empty cell still has to leave the overlay.
        if (Items::Refs::ItemRefs* lifted = _targetTutorialCell->item) {
            Items::RecordOf(lifted)->isOverCover = false;
            Items::RecordOf(lifted)->movingDisabled = false;
        }
        if (_items)
            _items->HideCellFromOverlay(_targetTutorialCell);
        _targetTutorialCell = nullptr;
    }
    if (platform::GameObject* hint = _monthlyEvent ? _monthlyEvent->tutorialCollectItemView.Get() : nullptr)
        hint->SetActive(false);
}

} // namespace MonthlyEvent
