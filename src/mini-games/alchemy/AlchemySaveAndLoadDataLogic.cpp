/*
 * Copies the alchemy's state between the shared features and its record in the save. On load the
 * part is resolved first, since the step's range depends on it, and OnDataLoaded is signalled
 * last, once the state is in place. On save the same values go back into the record, with the part
 * stored by id.
 */
#include "mini-games/alchemy/AlchemySaveAndLoadDataLogic.h"

#include "mini-games/alchemy/AlchemyStoredData.h"

#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"

#include "platform/core/Log.h"

#include <memory>
#include <string>

namespace Alchemy::Logic {

using Data::EnumAlchemyObstacleType;

// The handlers use all three injected features without testing them again, so nothing is
// subscribed unless each is present.
void AlchemySaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad || !_internal || !_alchemy)
        return;
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool result) { OnLoaded(result); });
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { OnSave(); });
}

void AlchemySaveAndLoadDataLogic::OnDestroyed() {
    _onLoad.Disconnect();
    _onSave.Disconnect();
}

void AlchemySaveAndLoadDataLogic::OnLoaded(bool result) {
    AlchemyInternalFeature& in = *_internal;
    AlchemyFeature& a = *_alchemy;
    const auto& saved = _saveAndLoad->data ? _saveAndLoad->data->alchemy : nullptr;
    // A missing record becomes a default one, so the code below needs no null tests.
    const Data::AlchemyStoredData record = saved ? *saved : Data::AlchemyStoredData{};
    // A failed load or a record without a part id starts at the first part, step 0, with the event
    // stopped.
    if (!result || record.currentAlchemyEventPartId.empty()) {
        in.currentAlchemyEventPart = in.settings.parts.empty() ? nullptr : &in.settings.parts.front();
        in.currentAlchemyStagePart = 0;
        a.isEventActive = false;
    } else {
        // An id the settings do not know gives the first part, and the saved step is then limited
        // to that part's tasks.
        in.currentAlchemyEventPart = in.PartById(record.currentAlchemyEventPartId);
        in.currentAlchemyStagePart = record.currentAlchemyStagePart;
        const int32_t tasks = in.currentAlchemyEventPart
                                  ? static_cast<int32_t>(in.currentAlchemyEventPart->alchemyTaskSettings.size())
                                  : 0;
        // The upper bound is the resolved part's task count, or 0 without a part, so this has to
        // follow the lookup.
        SaveAndLoadData::ClampSavedValue(in.currentAlchemyStagePart, 0, tasks, "alchemy.currentAlchemyStagePart", this);
        for (EnumAlchemyObstacleType type : record.obstaclesInstalled) {
            const int value = static_cast<int>(type);
            // Compared as integers because a saved number need not match an enumerator. Values
            // above None up to and including Volt pass, so an obstacle type added after Volt needs
            // this bound moved. The others keep their order.
            if (value <= static_cast<int>(EnumAlchemyObstacleType::None) ||
                value > static_cast<int>(EnumAlchemyObstacleType::Volt)) {
                platform::Log::Error("Alchemy: the saved obstacle " + std::to_string(value) +
                                         " is not one the game knows; it is left out",
                                     this);
                continue;
            }
            in.obstaclesInstalled.push_back(type);
        }
        a.EventEndTime = record.eventEndTime;
        a.isEventActive = record.isEventActive;
    }
    // Stands outside the branches above, so a saved special returns even when the record names no
    // part. With None, the special and its date stay as they are.
    if (record.dailyReward.type != Items::Data::EnumItemType::None) {
        in.dailyReward = record.dailyReward;
        in.DailyRewardRefreshDate = record.dailyRewardRefreshDate;
    }
    in.OnDataLoaded();
}

void AlchemySaveAndLoadDataLogic::OnSave() {
    if (!_saveAndLoad->data)
        return;
    // A reference to the pointer, so a newly made record lands in the save data itself. An
    // existing record is updated in place, which preserves the fields not written here.
    auto& record = _saveAndLoad->data->alchemy;
    if (!record)
        record = std::make_shared<Data::AlchemyStoredData>();
    const AlchemyInternalFeature& in = *_internal;
    record->currentAlchemyStagePart = in.currentAlchemyStagePart;
    // The part is a pointer into the settings and means nothing in a save, so its id is stored;
    // without a part the id is empty, which OnLoaded takes as a fresh start.
    record->currentAlchemyEventPartId = in.currentAlchemyEventPart ? in.currentAlchemyEventPart->id : std::string{};
    record->obstaclesInstalled = in.obstaclesInstalled;
    record->dailyReward = in.dailyReward;
    record->dailyRewardRefreshDate = in.DailyRewardRefreshDate;
    record->eventEndTime = _alchemy->EventEndTime;
    record->isEventActive = _alchemy->isEventActive;
    // nextAlchemyEventPartId keeps what the record held.
}

} // namespace Alchemy::Logic
