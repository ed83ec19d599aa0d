/*
 * Moves the event's progress between the live XmasFeature and the saved record, driven by three
 * subscriptions: save, load and reset. SaveData and LoadData mirror each other, so a new persisted
 * value needs a line in both, and one in ResetXmasData if it belongs to a single run of the event.
 * Loading also checks and repairs what it reads, while saving copies the values as they are.
 */
#include "events/xmas/XmasSaveAndLoadLogic.h"

#include "core/save/StoredData.h"
#include "events/xmas/XmasStoredData.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Xmas {

using GameEvents::Data::EnumEventState;

XmasSaveAndLoadLogic::XmasSaveAndLoadLogic() = default;
XmasSaveAndLoadLogic::~XmasSaveAndLoadLogic() = default;

void XmasSaveAndLoadLogic::OnAwake() {
    if (_saveAndLoadData) {
        _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
        _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool isComplete) { LoadData(isComplete); });
    }
    if (_xmas)
        _onReset = _xmas->OnResetXmasEvent.Subscribe([this] { ResetXmasData(); });
}

void XmasSaveAndLoadLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
    _onReset.Disconnect();
}

// Overwrites the record in place from the live feature; without loaded save data or the feature it
// leaves the save untouched.
void XmasSaveAndLoadLogic::SaveData() {
    if (!_saveAndLoadData || !_saveAndLoadData->data || !_xmas)
        return;
    auto& record = _saveAndLoadData->data->xmas;
    // A save that has no Christmas record yet gets one here, on its first save.
    if (!record)
        record = std::make_shared<Data::XmasStoredData>();
    const XmasFeature& xmas = *_xmas;
    const XmasTasksCaretaker& tasks = xmas.tasksCaretaker;
    // The record is reused from save to save, so the lists must be emptied before they are filled;
    // otherwise three active tasks would be six after the second save.
    record->activeTasks.clear();
    for (const auto& task : tasks.ActiveTasks())
        record->activeTasks.push_back(task->ToStored());
    record->completeTasksIds = tasks.CompleteTasksIds();
    record->stars = xmas.Stars();
    record->completedRewards = xmas.CompletedRewards();
    record->eventState = xmas.EventState();
    record->eventStartTicks = xmas.EventStartTicks();
    // Active packs are kept by id alone; LoadData hands the ids back to the caretaker.
    record->activeTasksPacks.clear();
    for (const auto& pack : tasks.ActiveTasksPacks())
        record->activeTasksPacks.push_back(pack->id);
    record->completeTasksPacks = tasks.CompleteTasksPacks();
    record->eventFinishTicks = xmas.eventFinishDate;
    record->flashSalesOffersPurchasedToday = xmas.flashSalesOffersPurchasedToday;
    record->currentShopIteration = xmas.currentShopIteration;
    record->flashSalesRefreshCountToday = xmas.flashSalesRefreshCountToday;
    // The feature holds these in fixed-size containers and the record in vectors, so they are
    // copied element by element, replacing the old contents.
    record->dailyDealsOffersPurchasedToday.assign(xmas.dailyDealsOffersPurchasedToday.begin(),
                                                  xmas.dailyDealsOffersPurchasedToday.end());
    record->dailyDealsOffersPurchasedAmountToday.assign(xmas.dailyDealsOfferPurchasedAmountToday.begin(),
                                                        xmas.dailyDealsOfferPurchasedAmountToday.end());
}

// An incomplete load counts as having no record, even if some data is there.
void XmasSaveAndLoadLogic::LoadData(bool isComplete) {
    if (!_xmas)
        return;
    XmasFeature& xmas = *_xmas;
    const auto* record =
        isComplete && _saveAndLoadData && _saveAndLoadData->data ? _saveAndLoadData->data->xmas.get() : nullptr;
    if (!record) {
        // The caretaker is initialized on this path too, with nothing in it; the feature's other
        // values stay as they were.
        xmas.tasksCaretaker.Initialize({}, {}, {}, {});
        return;
    }
    std::vector<XmasTasksCaretaker::TaskPtr> active;
    // Each load makes new task objects. As tasks are compared by identity, a pointer kept from
    // before the load does not match any of them.
    for (const auto& stored : record->activeTasks)
        active.push_back(Data::XmasTaskData::FromStored(stored));
    xmas.tasksCaretaker.Initialize(std::move(active), record->completeTasksIds, record->activeTasksPacks,
                                   record->completeTasksPacks);
    xmas.SetStars(record->stars);
    // Shown and owned stars start out equal, so the counter does not wait for stars to land that
    // were earned before the load.
    xmas.SetStarsVisible(record->stars);
    std::vector<GameEvents::Data::EventRewardPtr> paid;
    // Null steps in the save are dropped, so the paid list holds real rewards only.
    for (const auto& step : record->completedRewards)
        if (step)
            paid.push_back(step);
    xmas.SetCompletedRewards(std::move(paid));
    EnumEventState state = record->eventState;
    // The state is a plain number in the save and could be any value, so only these three are let
    // through; the rest are logged and become None.
    if (state != EnumEventState::None && state != EnumEventState::InProgress && state != EnumEventState::Completed) {
        platform::Log::Error("The saved Christmas event's state " + std::to_string(static_cast<int>(state)) +
                             " is not one it can be in; it is read as not started");
        state = EnumEventState::None;
    }
    xmas.LoadEventState(state);
    xmas.SetEventStartTicks(record->eventStartTicks);
    xmas.eventFinishDate = record->eventFinishTicks;
    if (!record->flashSalesOffersPurchasedToday.empty())
        xmas.flashSalesOffersPurchasedToday = record->flashSalesOffersPurchasedToday;
    xmas.currentShopIteration = record->currentShopIteration;
    xmas.flashSalesRefreshCountToday = record->flashSalesRefreshCountToday;
    // An empty list leaves the feature's flags alone. Otherwise every slot is set, whatever the
    // saved length: with four slots, a saved {true, false} gives true, false, false, false, and
    // surplus entries are ignored.
    const auto& flags = record->dailyDealsOffersPurchasedToday;
    if (!flags.empty())
        for (size_t i = 0; i < xmas.dailyDealsOffersPurchasedToday.size(); ++i)
            xmas.dailyDealsOffersPurchasedToday[i] = i < flags.size() && flags[i];
    // Same rule as for the flags, with negative counts raised to 0: with three slots, a saved {2,
    // -1} gives 2, 0, 0.
    const auto& counts = record->dailyDealsOffersPurchasedAmountToday;
    if (!counts.empty())
        for (size_t i = 0; i < xmas.dailyDealsOfferPurchasedAmountToday.size(); ++i)
            xmas.dailyDealsOfferPurchasedAmountToday[i] = i < counts.size() ? std::max(0, counts[i]) : 0;
}

// Clears the live feature only; the record keeps the old values until the next SaveData.
void XmasSaveAndLoadLogic::ResetXmasData() {
    if (!_xmas)
        return;
    XmasFeature& xmas = *_xmas;
    xmas.tasksCaretaker.ResetTasks();
    xmas.SetStars(0);
    xmas.SetCompletedRewards({});
    xmas.SetEventStartTicks(0);
    xmas.eventFinishDate = 0;
    xmas.flashSalesOffersPurchasedToday.clear();
    xmas.currentShopIteration = 0;
    xmas.flashSalesRefreshCountToday = 0;
    // These containers have a fixed size, so they are filled with defaults rather than emptied.
    xmas.dailyDealsOffersPurchasedToday.fill(false);
    xmas.dailyDealsOfferPurchasedAmountToday.fill(0);
}

} // namespace Xmas
