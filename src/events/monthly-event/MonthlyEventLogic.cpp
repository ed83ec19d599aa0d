/*
 * Drives the event's life from start to finish. OnAwake hooks the signals of the other features,
 * and OnUpdate does the postponed work first, then tries to start an event and looks for one that
 * is over. The start-up checks reach the same start and last-chance methods from outside, so those
 * methods test their own conditions again. FinishEvent closes an event in a fixed order: collect
 * rewards, pay, clear, and leave the item removal to a later update.
 */
#include "events/monthly-event/MonthlyEventLogic.h"

#include "events/monthly-event/MonthlyEventCalendar.h"
#include "events/monthly-event/MonthlyEventPayout.h"

#include "core/save/StoredData.h"
#include "items/data/ItemsStoredData.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"
#include "items/settings/ItemSettings.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace MonthlyEvent {

using ::Views::Data::EnumView;

MonthlyEventLogic::MonthlyEventLogic() = default;
MonthlyEventLogic::~MonthlyEventLogic() = default;

void MonthlyEventLogic::OnAwake() {
    // Without the facade nothing is hooked; any other feature that is absent just leaves out its
    // own subscription.
    if (!_monthlyEvent)
        return;
    if (_purchases) {
        _purchases->AddGrant(this);
        _connections.push_back(_purchases->OnProductBought.Subscribe(
            [this](Purchases::Data::EnumProduct product, const Purchases::Data::Product&) { OnPurchased(product); }));
    }
    _connections.push_back(_monthlyEvent->OnGetReward.Subscribe(
        [this](const std::string& id, const Rewards& rewards, std::optional<platform::Rect> zone, bool animate) {
            GetReward(id, rewards, zone, animate);
        }));
    _connections.push_back(_monthlyEvent->OnTryFinishMonthlyEvent.Subscribe([this] { FinishEvent(); }));
    if (_items) {
        _connections.push_back(_items->OnItemDoubleTapped.Subscribe(
            [this](const Items::Data::BoardItem& item) { OnDoubleTappedOnItem(item); }));
        _connections.push_back(_items->OnAfterItemSpawned.Subscribe(
            [this](const Items::Data::BoardItem& item) { OnTryShowTutorial(item); }));
    }
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe([this](EnumView view, bool) { OnSetActiveView(view); }));
    if (_saveAndLoadData)
        _connections.push_back(_saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool ok) { OnLoadedSave(ok); }));
    if (_dialogs)
        _connections.push_back(
            _dialogs->OnDialogComplete.Subscribe([this](const std::string& id) { TryShowMonthlyEventInfo(id); }));
}

void MonthlyEventLogic::OnDestroyed() {
    // The purchases feature was given a pointer to this object in OnAwake, so it is taken back
    // before the object goes away.
    if (_purchases)
        _purchases->RemoveGrant(this);
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

int64_t MonthlyEventLogic::NowUtc() const {
    // The engine's clock is handed over as the fallback for the injected time. The cast lets a
    // const method reach the engine.
    return Time::NowUtcOr(_time.Get(), const_cast<MonthlyEventLogic*>(this)->GetEngine().Clock().UtcNowTicks());
}

int32_t MonthlyEventLogic::PlayerLevel() const {
    // Without the experience feature the player counts as level 1, so events that ask for more do
    // not start.
    return _experience ? _experience->playerLevel : 1;
}

void MonthlyEventLogic::OnUpdate() {
    if (!_monthlyEvent)
        return;
    // This stands at the top so that a finish at the bottom of one update is cleaned up in the
    // next, before that update can start another event whose items may be of the same type.
    if (_removeNextFrame) {
        const Items::Data::EnumItemType type = *_removeNextFrame;
        _removeNextFrame.reset();
        RemoveEventItems(type);
    }
    if (_findHintNextFrame) {
        _findHintNextFrame = false;
        const Settings::MonthlyEventSettings* event = _monthlyEvent->CurrentSettings();
        const Items::Settings::ItemSettings* item = event && _items ? _items->GetSettings(event->Item.type) : nullptr;
        // The hint looks for an event item of the highest level on the field, and is skipped once
        // the player has completed it.
        if (item && _tutorial && !_tutorial->IsCollectHintCompleted())
            if (Items::Refs::ItemRefs* found = _items->GetItem(event->Item.type, item->maxLevel, _items->field))
                if (const auto& place = Items::RecordOf(found)->place)
                    ShowTutorial(place->Position());
    }
    // The target is copied and reset before the hint is shown, so one request shows it once. If
    // the event ended during the delay, the request is dropped.
    if (_tutorialAt) {
        _tutorialDelay -= static_cast<float>(GetEngine().GetTime().deltaTime);
        if (_tutorialDelay <= 0.0f) {
            const Common::Vec2Int at = *_tutorialAt;
            _tutorialAt.reset();
            if (_monthlyEvent->ExistActiveEvent())
                ShowTutorial(at);
        }
    }
    // Until the start-up queue is through, this update neither starts an event nor offers the last
    // chance; the queue does that through the start-up checks.
    if (!_monthlyEvent->IsStartCheckFinished())
        return;
    // Safe to call on each update because it returns early while an event runs.
    TryStartEvent([this](Data::MonthlyEvent& event) { ShowStartDialog(event); });
    const Settings::MonthlyEventSettings* event = _monthlyEvent->CurrentSettings();
    if (event && NowUtc() > event->End())
        TryShowLastChance();
}

bool MonthlyEventLogic::TryStartEvent(const std::function<void(Data::MonthlyEvent&)>& onSuccessStart) {
    // Starting before the save was read could put a new event in the place of the saved one.
    if (!_monthlyEvent || _monthlyEvent->ExistActiveEvent() || !_monthlyEvent->SaveLoaded())
        return false;
    if (!_tutorial || !_tutorial->IsFirstQuestsTutorialDone())
        return false;
    const Settings::MonthlyEventSettings* found =
        Calendar::FirstStartable(_monthlyEvent->settings.Events, NowUtc(), PlayerLevel());
    if (!found)
        return false;
    // Every event shows its collect hint again.
    _tutorial->ForgetCollectHint();
    // The event gets its own copy of the settings, so it does not depend on the authored list that
    // "found" points into.
    auto event = std::make_shared<Data::MonthlyEvent>(std::make_shared<Settings::MonthlyEventSettings>(*found));
    platform::Log::Info(fmt::format("Monthly event \"{0}\" started", found->Id), this);
    _monthlyEvent->SetCurrentEvent(event);
    // Runs after the announcement, so listeners that hook the event on the change are already in
    // place.
    event->UpdateExistReward();
    if (onSuccessStart)
        onSuccessStart(*event);
    return true;
}

void MonthlyEventLogic::ShowStartDialog(Data::MonthlyEvent& event) {
    if (!event.Settings->StartDialogId.empty() && _dialogs)
        _dialogs->ShowDialog(event.Settings->StartDialogId, false);
}

bool MonthlyEventLogic::TryShowStartDialog() {
    if (!_monthlyEvent)
        return false;
    // The empty callback keeps the start itself from showing the dialog, since this method shows
    // it further down.
    if (!_monthlyEvent->ExistActiveEvent() && !TryStartEvent({}))
        return false;
    const Data::MonthlyEvent& event = *_monthlyEvent->CurrentEvent();
    const std::string& dialog = event.Settings->StartDialogId;
    if (dialog.empty() || event.ShownStartDialog || NowUtc() > event.Settings->End())
        return false;
    // The dialog is for an untouched event: a single point, or a NumberRewardReceived of 0 or
    // more, rules it out.
    if (event.Progress() >= 1 || event.NumberRewardReceived() >= 0 || event.NumberSeasonPassRewardReceived() >= 1)
        return false;
    if (!_dialogs)
        return false;
    // The id is taken off the stopped list first, so the dialog is no longer marked as stopped
    // when it is requested.
    std::erase(_dialogs->stoppedDialogsIds, dialog);
    _dialogs->ShowDialog(dialog, false);
    return true;
}

bool MonthlyEventLogic::TryShowMonthlyEventInfoForCurrentEvent() {
    // Set even when the check then fails: from here on a completed start dialog may open the info
    // screen, which TryShowMonthlyEventInfo refuses before.
    _wasStartShowMonthlyEvent = true;
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent() || _monthlyEvent->CurrentEvent()->ShownStartDialog)
        return false;
    const Data::MonthlyEvent& event = *_monthlyEvent->CurrentEvent();
    // Passing the event's own dialog id meets the id test as if that dialog had just completed; an
    // empty id is still refused.
    return NowUtc() <= event.Settings->End() && TryShowMonthlyEventInfo(event.Settings->StartDialogId);
}

bool MonthlyEventLogic::TryShowMonthlyEventInfo(const std::string& dialogId) {
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent() || !_wasStartShowMonthlyEvent)
        return false;
    Data::MonthlyEvent& event = *_monthlyEvent->CurrentEvent();
    // This also runs for every completed dialog in the game, so ids other than the event's start
    // dialog are turned away.
    if (event.Settings->StartDialogId.empty() || dialogId != event.Settings->StartDialogId)
        return false;
    if (event.Progress() >= 1 || event.NumberRewardReceived() >= 0 || event.NumberSeasonPassRewardReceived() >= 1)
        return false;
    // Marked before the screen opens, so both start-up checks answer false for this event
    // afterwards.
    event.ShownStartDialog = true;
    if (_views)
        _views->SetActive(EnumView::MonthlyEventInfo, true);
    return true;
}

bool MonthlyEventLogic::TryShowLastChance() {
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent())
        return false;
    const Data::MonthlyEvent& event = *_monthlyEvent->CurrentEvent();
    const int64_t now = NowUtc();
    const int64_t end = event.Settings->End();
    if (now < end)
        return false;
    // With the pass active, or no reached reward above 0, there is nothing to offer, so the event
    // finishes at once. False tells the caller that no screen was queued.
    if (event.IsActiveSeasonPass() || event.GetLastReachedReward() <= 0) {
        FinishEvent();
        return false;
    }
    // The offer lapses once a later event has come and gone. If this one ended on 1 June and
    // another ran from 1 June to 1 July, a player back on 2 July gets the finish without the
    // screen.
    for (const Settings::MonthlyEventSettings& other : _monthlyEvent->settings.Events)
        if (other.Id != event.Settings->Id && other.Start() >= end && now > other.End()) {
            FinishEvent();
            return false;
        }
    if (_views)
        _views->AddWaiting(EnumView::MonthlyEventLastChance);
    return true;
}

void MonthlyEventLogic::FinishEvent() {
    if (!_monthlyEvent || !_monthlyEvent->ExistActiveEvent())
        return;
    // CurrentEvent returns a reference to the member that is cleared below, so a shared copy keeps
    // the event alive until the end of this method.
    std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent->CurrentEvent();
    // Noted now because the item type can no longer be read from the facade once the event is
    // cleared.
    _removeNextFrame = event->Settings->Item.type;
    HideCollectHint();
    const Rewards rewards = Payout::CollectFinishRewards(*event);
    platform::Log::Info(fmt::format("Monthly event \"{0}\" finished with {1} points; {2} rewards paid out",
                                    event->Settings->Id, event->Progress(), rewards.size()),
                        this);
    // Paid before the event is cleared, in this frame: a save right after holds the rewards, never a cleared
    // event without them.
    _monthlyEvent->GetReward(MonthlyEventFeature::ID_TRANSACTION_REWARD, rewards, std::nullopt, false);
    _monthlyEvent->SetCurrentEvent(nullptr);
    if (_views && _views->IsActive(EnumView::MonthlyEventLastChance))
        _views->SetActive(EnumView::MonthlyEventLastChance, false);
}

void MonthlyEventLogic::RemoveEventItems(Items::Data::EnumItemType type) {
    if (_items)
        _items->DeleteAllItemByType(type);
    if (_storage) {
        // Iterates over a copy, since RemoveItem changes the storage's own list during the loop.
        const Storage::StorageFeature::ItemList snapshot = _storage->Items();
        for (const auto& item : snapshot)
            if (item && item->typeAndLevel.type == type)
                _storage->RemoveItem(item);
    }
    // The loaded save data keeps its own item list, so the type is erased there too; otherwise a
    // board filled from it could bring the items back.
    if (_saveAndLoadData && _saveAndLoadData->data && _saveAndLoadData->data->items)
        std::erase_if(_saveAndLoadData->data->items->items,
                      [type](const auto& item) { return item && item->typeAndLevel.type == type; });
}

void MonthlyEventLogic::OnSetActiveView(EnumView view) {
    if (view != EnumView::MonthlyEventReward && view != EnumView::MonthlyEventPurchaseSeasonPass)
        return;
    if (!_views)
        return;
    // Both screens are asked, whichever one changed: if the reward screen closes while the
    // purchase screen is open, the HUD stays hidden.
    const bool open =
        _views->IsActive(EnumView::MonthlyEventReward) || _views->IsActive(EnumView::MonthlyEventPurchaseSeasonPass);
    _views->SetVisibleHud(!open);
}

} // namespace MonthlyEvent
