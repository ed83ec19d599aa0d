/*
 * Moves the event's progress in both directions through two subscriptions made on awake and
 * dropped on destruction. Saving overwrites the stored record from the live feature; loading
 * rebuilds the live feature from that record, or from a default one when there is none to use.
 * Loading also repairs what it reads: null entries are dropped, unexpected states fall back,
 * counts are clamped and unmatched pairs are cut.
 */
#include "events/astronomy/AstronomySaveAndLoadDataLogic.h"

#include "core/save/StoredData.h"
#include "events/astronomy/AstronomyStoredData.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace Astronomy {

using GameEvents::Data::EnumEventState;

void AstronomySaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { OnSave(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { OnLoad(complete); });
}

void AstronomySaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void AstronomySaveAndLoadDataLogic::OnSave() {
    if (!_saveAndLoad || !_saveAndLoad->data || !_astronomy)
        return;
    auto& record = _saveAndLoad->data->astronomy;
    // Created on the first save and reused afterwards, so the lists below are replaced or cleared
    // first; otherwise old entries would pile up.
    if (!record)
        record = std::make_shared<Data::AstronomyStoredData>();
    const AstronomyFeature& astronomy = *_astronomy;
    record->eventState = astronomy.eventState;
    // Copies the pointers, so the record and the feature share the upgrade objects; the tasks
    // below are copied by value instead.
    record->upgradesData = astronomy.upgradesData;
    record->tasksInProgress.clear();
    for (const auto& task : astronomy.tasksInProgress)
        if (task)
            record->tasksInProgress.push_back(*task);
    record->generatorsForTasks.clear();
    record->generatorsTasksCount.clear();
    for (const auto& [generator, count] : astronomy.generatorsTasksCount) {
        // Both lists grow in the same pass, so index i in one belongs to index i in the other,
        // which OnLoad relies on.
        record->generatorsForTasks.push_back(generator);
        record->generatorsTasksCount.push_back(count);
    }
    record->generatedTasksCount = astronomy.generatedTasksCount;
    record->totalCompleteTasksCount = astronomy.completeTasksCount;
    record->completeRewards = astronomy.CompletedRewards();
    record->nextReward = astronomy.NextReward();
    record->stars = astronomy.Stars();
    record->eventStartTicks = astronomy.eventStartTicks;
    record->eventFinishTicks = astronomy.eventFinishDate;
}

void AstronomySaveAndLoadDataLogic::OnLoad(bool complete) {
    if (!_astronomy)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    // Takes the place of an absent record, so the code below reads one source either way; a load
    // reported as incomplete also ends up here, even if data exists.
    static const Data::AstronomyStoredData NewRecord;
    const Data::AstronomyStoredData* saved =
        complete && _saveAndLoad && _saveAndLoad->data ? _saveAndLoad->data->astronomy.get() : nullptr;
    const Data::AstronomyStoredData& record = saved ? *saved : NewRecord;

    std::vector<AstronomyFeature::UpgradePtr> upgrades;
    for (const auto& upgrade : record.upgradesData)
        if (upgrade)
            upgrades.push_back(upgrade);
    // A record whose upgrades are all null counts as empty too. Only the upgrades are then rebuilt
    // from the packs at index 0; the rest of a saved record is still used.
    if (!saved || upgrades.empty()) {
        if (saved)
            platform::Log::Warning("The saved astronomy event has no upgrade records; every generator starts anew");
        upgrades.clear();
        for (const Settings::AstronomyUpgradePackSettings* pack : astronomy.GetPacksListByIndex(0))
            if (pack)
                upgrades.push_back(std::make_shared<Data::AstronomyUpgradeData>(*pack));
    }
    astronomy.upgradesData = std::move(upgrades);

    // Without a saved record the feature keeps the state it already has.
    if (saved) {
        EnumEventState state = record.eventState;
        if (state != EnumEventState::None && state != EnumEventState::InProgress &&
            state != EnumEventState::Completed) {
            platform::Log::Error("The saved astronomy event's state " + std::to_string(static_cast<int>(state)) +
                                 " is not one it can be in; it is read as not started");
            state = EnumEventState::None;
        }
        // Nothing is raised: the registry replays the states once the save has loaded.
        astronomy.eventState = state;
    }
    astronomy.tasksInProgress.clear();
    // Each task gets a new object, so progress made in play does not reach the record before the
    // next save.
    for (const auto& task : record.tasksInProgress)
        astronomy.tasksInProgress.push_back(std::make_shared<Data::AstronomyTaskData>(task));
    // The two lists pair up; a longer one's extra entries and repeated keys cannot come from our own save.
    astronomy.generatorsTasksCount.clear();
    const size_t pairs = std::min(record.generatorsForTasks.size(), record.generatorsTasksCount.size());
    if (pairs != record.generatorsForTasks.size() || pairs != record.generatorsTasksCount.size())
        platform::Log::Error("The saved astronomy task counts do not pair up with their generators; the extra ones are "
                             "left out");
    // The first entry of a repeated generator wins: keys A, B, A with counts 1, 2, 5 load as A 1
    // and B 2.
    for (size_t i = 0; i < pairs; ++i) {
        const auto key = record.generatorsForTasks[i];
        const bool known = std::any_of(astronomy.generatorsTasksCount.begin(), astronomy.generatorsTasksCount.end(),
                                       [&](const auto& entry) { return entry.first == key; });
        if (!known)
            astronomy.generatorsTasksCount.emplace_back(key, record.generatorsTasksCount[i]);
    }
    // Negative counts from a damaged save become 0.
    astronomy.generatedTasksCount = std::max(0, record.generatedTasksCount);
    astronomy.completeTasksCount = std::max(0, record.totalCompleteTasksCount);
    std::vector<GameEvents::Data::EventRewardPtr> paid;
    for (const auto& step : record.completeRewards)
        if (step)
            paid.push_back(step);
    if (!paid.empty())
        astronomy.SetCompletedRewards(std::move(paid));
    astronomy.SetNextReward(record.nextReward);
    astronomy.SetStars(record.stars);
    // Both star values start from the same saved number, so they agree after a load.
    astronomy.SetStarsVisible(record.stars);
    astronomy.eventStartTicks = record.eventStartTicks;
    astronomy.eventFinishDate = record.eventFinishTicks;
}

} // namespace Astronomy
