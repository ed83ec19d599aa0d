// The rules of the weekly dungeon event, in two halves. The calendar (DungeonsCoreLogic.cpp): the event's
// state and its triggers (the start dialog's bubble, the dialog, the start quest), the first event's length,
// the weekly Thursday-to-Sunday starts that end on the next Monday 00:00 UTC, closing an event with its
// grand prizes and the configuration of the next by the parity of the week, and the repair of old records at
// start. The play (DungeonsCoreLogicRoads.cpp): paying a road with a board item or golden tools, steps and
// parts, dungeon prizes, golden rooms. All state is the facade's record, read through the facade each time;
// times are the UTC game clock.
#pragma once

#include "events/dungeons/DungeonsFeature.h"
#include "events/dungeons/IDungeonsRules.h"

#include "core/time/TimeFeature.h"
#include "events/game-events/GameEventsFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/rewards/RewardsCoreLogic.h"
#include "shop/logic/ShopFeature.h"
#include "views/ViewsFeature.h"

#include "events/dungeons/DungeonsCalendar.h"

#include <string>
#include <utility>
#include <vector>

namespace Dungeons {

class DungeonsCoreLogic : public framework::UpdateSystem, public IDungeonsRules {
public:
    static constexpr const char* FirstEventPack = "dungeon{0}";
    static constexpr const char* FirstEventFinished = "dungeon{0}-finished";
    // Less than one hour since the last event ended.
    static constexpr int64_t HourTicks = 36'000'000'000LL;

    DungeonsCoreLogic();
    ~DungeonsCoreLogic() override;

    // --- calendar ---
    void SetDungeonStateCallback(Data::EnumDungeonEventState newState) override;
    void SetDungeonStateOnDialogBubbleSetActive(const std::string& dialogId, bool isActive);
    void SetDungeonStateOnDialogShown();
    void StartQuestOnDungeonDialogComplete(const std::string& dialogId);
    void SetDungeonStateOnQuestSetInProgress(const Quests::Data::QuestData& questData);
    void StartDungeonEventOnDungeonQuestComplete(const Quests::Data::QuestData& questData);
    void SetDungeonInProgress();
    bool FinishDungeonEventOnTimer();
    void FinishDungeonEvent(bool finishedByTimer);
    void CalculateNextEventStartTime();
    bool ShowDungeonBubbleForWeeklyDungeonEvent();
    bool TryFinishDungeonOnStartGame() override;
    bool TryShowDungeonBubbleForWeeklyDungeonEvent() override;
    void FixDataOfOldUsers();

    // --- roads ---
    void TaskBtnClicked(Refs::TaskRefs& task) override;
    void OverlayBtnClicked() override;
    // The card can be paid now: its item lies opened on the main board, or its tools are owned.
    bool CanPayTask(const Refs::TaskRefs& task) const override;
    void GotoNextDungeonPart();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Data::DungeonData& Record() const { return *_dungeons->dungeonData; }
    const Settings::DungeonEventSettings* CurrentEvent() const { return _dungeons->CurrentDungeonsEventSettings(); }
    bool Enabled() const { return _dungeons && _dungeons->settingsValid; }
    int64_t NowUtc() const { return Time::NowUtcOr(_time.Get(), 0); }
    int32_t PlayerLevel() const { return _exp ? _exp->playerLevel : 1; }
    bool DeveloperPass() const;
    void OnLoadedDungeon(Refs::DungeonViewRefs* view);
    void OnRewardsCollected(const Rewards::Data::RewardsData& rewards);

    // The play half (DungeonsCoreLogicRoads.cpp).
    void DestroyItemForTask(const Refs::TaskRefs& task);
    void RemoveGoldenToolsForTask(const Refs::TaskRefs& task);
    void TryGoToNextDungeonPart(Refs::TaskRefs* task, int32_t enterId);
    void CompleteRoad(int32_t enterId, int32_t currentDungeonIndex,
                      const std::vector<Settings::DungeonSettings>& dungeonsSettings);
    void GiveExpAndMoneyReward(const Data::DungeonRoadData& selectedRoad, Refs::TaskRefs* task);
    bool SetGoldenRewards(const Refs::TaskRefs& task, int32_t enterId);
    std::pair<int32_t, bool> TryGoToNextDungeon(int32_t currentDungeonIndex);
    std::vector<std::shared_ptr<Data::DungeonRoadData>> GetNewRoads(const Settings::DungeonSettings& dungeonSettings,
                                                                    bool isNewDungeon);
    const std::vector<Settings::DungeonSettings>* CurrentDungeons() const;
    int32_t IndexOfTask(const Refs::TaskRefs& task) const;

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Events::EventsFeature> _events{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};
    framework::Inject<::Views::ViewsFeature> _viewsFeature{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Room::RoomFeature> _room{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Rewards::RewardsCoreLogic> _rewards{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _tools{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<GameEvents::GameEventsFeature> _gameEvents{this};

    bool _finishedStartCheckEndDungeon = false;
    bool _finishedStartCheckWeeklyDungeon = false;
    std::vector<framework::Connection> _connections;
};

} // namespace Dungeons
