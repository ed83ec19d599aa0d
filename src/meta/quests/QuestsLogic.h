// The one component that changes quest state. Once per frame it applies the change queue of the quests
// facade (raising OnQuestChanged per applied change and publishing the batch), pays and consumes for the
// quests just completed, holds back the quests beyond the window's limit per type (Stopped), drops quests
// whose row is gone (first frame only), requests the "Reach<n>" quests of the player's level and runs the
// daily orders: the draw of a pack, the refresh at UTC midnight or bought with emeralds, and their
// bookkeeping (QuestsDailyOrders.cpp). It also takes the quests of a finished story pack out of the list and
// brings the asking character into the room when a quest is handed out.
#pragma once

#include "meta/quests/IQuestsList.h"
#include "meta/quests/QuestData.h"
#include "meta/quests/QuestSettings.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "items/logic/ItemsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/events/EventsPackData.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quests::Logic {

class QuestsLogic : public framework::UpdateSystem, public IQuestsList {
public:
    // The pack whose completion hands out the daily orders.
    static constexpr const char* DailiesPackId = "chimney";
    static constexpr const char* ReachPrefix = "Reach";

    // Takes the quests the pack's events hand out out of the list ("Reach" quests stay).
    void RemoveAllQuestsFromPack(const std::shared_ptr<const Events::Data::EventsPackData>& pack);
    void RemoveAllQuestsFromCompletePack();
    // Daily orders: draw a pack, refresh the open one, and drop complete dailies at start.
    void TryGenerateDailyQuests(bool byTime);
    void RefreshDailyTasks(bool byTime);
    void RemoveAllCompleteDailies();
    // A bought refresh would draw a pack other than the open one, and has a price.
    bool IsDailiesRefreshForSale() const override;
    void RefreshDailiesByEmeralds() override { RefreshDailyTasks(false); }

    void FillSearchDictionaries();
    void AddQuest(const Data::QuestData& quest) override;
    void RemoveQuest(const Data::QuestData& quest) override;
    void ReplaceQuestAtIndex(int index, const Data::QuestData& quest) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // Applies the change queue and follows a new batch up (pays, consumes, holds back); true when a batch was
    // applied. The quests' one drain point: their update and the save's apply step both come here.
    bool ApplyQueuedChanges();
    // Applies the queued requests in order; the applied batch (published and told), none when the queue was
    // empty.
    QuestsFeature::QuestDatasArray ChangeQuests();
    void CompleteQuests(const std::vector<Data::QuestData>& batch);
    void GiveQuestReward(const Settings::QuestSettings& row);
    void ConsumeBody(const Settings::QuestSettings& row);
    void StopQuests();
    void RemoveQuestsWithoutSettings();
    void CompleteReachLevelQuests();
    void CheckDailiesRefreshTime();
    void SetActiveCharacterOfQuestWhenQuestSetInProgress(const Data::QuestData& quest);
    // Some InProgress quest has a Chimney row: a daily order is still open.
    bool IsDailyOrderOpen() const;
    // The pack ids a draw may choose from now, the open one left out.
    std::vector<std::string> DrawablePackIds() const;
    int32_t PlayerLevel() const;
    int64_t NowUtc() const;
    int IndexOf(const Data::QuestData& quest) const;

    framework::Inject<QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<Events::EventsFeature> _events{this};
    framework::Inject<Room::RoomFeature> _room{this};
    framework::Connection _onAllDataLoaded;
    framework::Connection _onPackComplete;
    framework::Connection _onApplyPendingChanges;

    bool _isQuestsWithoutSettingsRemoved = false;
    int32_t _playerLevel = 0;
};

} // namespace Quests::Logic
