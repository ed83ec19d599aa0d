// The quests' facade: the one object through which every feature reads quest state and asks for quest
// changes. No feature changes a quest directly: it posts (quest id, wanted state) with PostQuestChange (or
// ChangeQuests), and the quest logic drains the queue once per frame (and before every save), raises
// OnQuestChanged per applied change, publishes the applied batch as `LastChangedQuests()` (a new array per
// non-empty drain, the same array in frames without requests, null before the first batch) and raises
// OnQuestChangesApplied with it, once per batch: a reader subscribes and handles each batch it is handed,
// two batches of one frame included. The lookups are derived from the settings and `quests` once the save is
// loaded and kept in step by the quest logic; they are never saved. The facade holds state, lookups, events
// and forwarding operations only: the list edits go to the quest logic through IQuestsList.
#pragma once

#include "items/data/EnumQuestState.h"
#include "meta/quests/EnumQuestType.h"
#include "meta/quests/EnumQuestsPage.h"
#include "meta/quests/IQuestsList.h"
#include "meta/quests/OrdersRewardViewRefs.h"
#include "meta/quests/QuestData.h"
#include "meta/quests/QuestsSettings.h"
#include "meta/quests/QuestsViewRefs.h"
#include "meta/quests/IFeatureWithTutorialQuest.h"
#include "items/logic/IQuestsProgress.h"
#include "resources/experience/ILevelUpVisitors.h"
#include "resources/item-info/IQuestCardItems.h"
#include "shop/balloons/IBalloonsSavedPart.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::ui {
class Button;
class Canvas;
} // namespace platform::ui

namespace Quests::Refs {
class OpenQuestsBtnRefs;
}
namespace Quests::Logic {
class QuestsLogic;
}

namespace Quests {

class QuestsFeature : public framework::SingleBehaviour,
                      public Tutorial::IFeatureWithTutorialQuest,
                      public IQuestsProgress,
                      public Experience::ICharacterLooks,
                      public IQuestCardItems,
                      public Balloons::IBalloonsSavedPart {
public:
    using QuestDatas = std::vector<Data::QuestData>;
    using QuestDatasArray = std::shared_ptr<const QuestDatas>;

    // The balloons' bookkeeping lives in the quests' record.
    Balloons::Data::BalloonsSavedPart* BalloonsPart(SaveAndLoadData::Data::StoredData& data, bool create) override;

    // Raised once per applied change, with the quest id and its new state.
    framework::Event<const Data::QuestData&> OnQuestChanged;
    // Raised by the quest logic's drain once per drained batch, right after it became LastChangedQuests() (a
    // batch whose requests were all no-ops included, empty). A reader that subscribes late is told only of
    // the batches applied after it subscribed.
    framework::Event<const QuestDatasArray&> OnQuestChangesApplied;
    // Raised once by the quests window when it exists.
    framework::Event<> OnQuestViewSpawned;
    Settings::QuestsSettings settings;
    // The quests window; none while the window is not built.
    platform::Ref<Refs::QuestsViewRefs> questsView;
    // The orders reward pop-up; none while the window is not built.
    platform::Ref<Refs::OrdersRewardViewRefs> ordersRewardView;
    // The board's button that opens the quests window; none while it is not built.
    platform::Ref<Refs::OpenQuestsBtnRefs> openQuestsBtn;
    // The developer button that completes the first quest; none while the window is not built.
    platform::Ref<platform::ui::Button> skipQuestBtn;
    // Every quest the player has received, in order of arrival; saved.
    QuestDatas quests;
    // The changes applied by the last drain; null until the first batch.
    const QuestDatasArray& LastChangedQuests() const { return _lastChangedQuests; }
    // What lets the quest logic's drain, and only it, publish the batch it applied.
    class DrainKey {
        friend class Logic::QuestsLogic;
        DrainKey() = default;
    };
    void PublishAppliedBatch(QuestDatasArray batch, DrainKey) { _lastChangedQuests = std::move(batch); }
    // UTC ticks of the last refresh of the daily orders.
    int64_t lastRefreshDailyQuestsTicks = 0;
    // Daily pack ids already used: recorded on completion and on refresh.
    std::vector<std::string> completeDailyQuestsPacksIds;
    // Refreshes bought with emeralds since the last refresh at midnight.
    int32_t dailiesRefreshesCount = 0;
    Data::EnumQuestsPage questsPage = Data::EnumQuestsPage::None;
    bool isOrdersWasSpawned = false;
    // True once the first daily pack was drawn.
    bool dailiesCanBeGenerated = false;
    std::string currentDailyPack;
    std::string currentDailyPackId;
    // The open pack was drawn at midnight (true) or by a bought refresh or the first draw (false).
    bool dailiesWereUpdatedByTime = false;
    // Seconds to the next UTC midnight, written by the quests window; not saved.
    float secondsLeftTillDailiesUpdate = 0.0f;
    // Times every daily order of a pack was finished.
    int32_t allOrdersCompleteCount = 0;
    // The block of the orders reward bar now shown.
    std::string currentOrdersRewardsId;
    // A stage of the orders reward bar is reached and not collected yet.
    bool needToGiveOrdersReward = false;
    int32_t collectedOrdersRewardsCount = 0;
    // Quests completed per type.
    std::map<Data::EnumQuestType, int32_t> completeQuestTypesAmounts;

    // --- lookups, filled once the save is loaded and kept in step by the quest logic ---
    std::unordered_map<Data::EnumQuestState, QuestDatas> QuestStateToDatas;
    std::unordered_map<Data::EnumQuestType, QuestDatas> QuestTypeToDatas;
    std::unordered_map<Data::EnumQuestType, std::vector<Settings::QuestSettings>> QuestTypeToSettings;
    std::unordered_map<std::string, Settings::QuestSettings> QuestIdToSettings;
    std::unordered_map<std::string, Data::QuestData> QuestIdToData;

    // --- the buttons the quest hints point at: the first main-world card's and the HUD's ---
    platform::ui::Button* CompleteButton() const override;
    platform::ui::Button* DebugCompleteButton() const override;
    platform::ui::Button* OpenQuestsButton() const override;
    platform::ui::Canvas* OpenQuestsButtonCanvas() const override;
    platform::ui::Canvas* CompleteButtonCanvas() const override;

    // --- queries: answered from the lookups; the lists are the lookups' own, read them only ---
    // None for an id it does not hold or an empty id.
    Data::EnumQuestState GetQuestState(const std::string& questId) const override;
    // The default (no id, None) when absent.
    Data::QuestData GetQuestData(const std::string& questId) const;
    // The row, or none.
    const Settings::QuestSettings* GetQuestSettings(const std::string& questId) const;
    // The rows of that type in settings order; empty when no row has that type.
    const std::vector<Settings::QuestSettings>& GetQuestSettings(Data::EnumQuestType type) const;
    // The quests in that state; empty when none was ever indexed in it.
    const QuestDatas& GetQuestDatas(Data::EnumQuestState state) const;
    // The quests of that type; empty when absent.
    const QuestDatas& GetQuestDatas(Data::EnumQuestType type) const;
    // What the features below the quests read through IQuestsProgress.
    Views::EnumQuestItemMark QuestMarkOf(Items::Data::ItemTypeAndLevel identity) const override;
    [[nodiscard]] framework::Connection SubscribeQuestChangesApplied(std::function<void()> handler) override;
    std::vector<Items::Data::ItemTypeAndLevel> ItemsAskedByTasksInProgress() const override;
    std::vector<QuestBalloons> BalloonsOfQuestsInProgress() const override;
    const std::vector<int32_t>& DailiesRefreshCosts() const override { return settings.dailiesRefreshCostInGems; }
    [[nodiscard]] framework::Connection SubscribeQuestChanged(std::function<void()> handler) override;
    // The level-up window's question: the character's row of settings.characters (the first), none without one.
    std::optional<Experience::CharacterLook> LookOf(Room::Data::EnumCharacter character) const override;
    // The item panel's questions about the window's cards.
    [[nodiscard]] framework::Connection SubscribeQuestViewSpawned(std::function<void()> handler) override {
        return OnQuestViewSpawned.Subscribe(std::move(handler));
    }
    std::optional<std::vector<QuestCardItemSlot>> QuestCardItemSlots() const override;

    // --- requests ---
    // Queues (id, wanted state) for the quest logic's next drain.
    void PostQuestChange(const Data::QuestData& change);
    // Posts every element, in order.
    void ChangeQuests(const QuestDatas& changes);
    // The requests posted and not drained yet, oldest first.
    const QuestDatas& QueuedQuestChanges() const { return _questsToChange; }
    // The quest logic's drain takes the whole queue; a request posted while the taken ones are applied
    // waits for the next drain.
    QuestDatas TakeQueuedQuestChanges();
    // The quest logic's own operations: they bypass the queue and raise nothing.
    void AddQuest(const Data::QuestData& quest);
    void RemoveQuest(const Data::QuestData& quest);
    void ReplaceQuestAtIndex(int index, const Data::QuestData& quest);
    // A bought refresh of the daily orders; the caller has already taken the emeralds.
    void RefreshDailiesByEmeralds();
    // A refresh may be sold: the ladder has a price and the refresh would draw a pack other than the open
    // one. A seller asks before taking the emeralds.
    bool IsDailiesRefreshForSale() const;

private:
    // The change queue, oldest first.
    QuestDatas _questsToChange;
    QuestDatasArray _lastChangedQuests;
    framework::Inject<IQuestsList> _list{this};
    framework::MissingImplementation _missing{"QuestsFeature"};
};

} // namespace Quests
