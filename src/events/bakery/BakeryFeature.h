// The bakery event's facade: the one owner of the event's run-time state (its stage, start and finish, the
// orders, the menu level, the star ladder's balance, the Bakery board's cells and items, the visit counters),
// its settings and scene records, and its notifications. It is a game event (IGameEvent over GameEventBase):
// its time is measured on the local game clock, its finish stamped in UTC. The bakery's logics read and write
// these fields directly; work that lives in a logic is asked through an interface found by injection
// (IBakeryFieldSwitch for the board switch, IBakeryItemLevels for the appliances' levels).
//
// `tasks` and `items` are replaced, never changed in place, so a logic keeps the array it saw and acts when
// it differs; an order's state is the one thing changed in place (CompleteTask), which the order logic
// notices against its own copies.
#pragma once

#include "core/time/TimeFeature.h"
#include "events/bakery/BakeryItemLevelData.h"
#include "events/bakery/BakerySettings.h"
#include "events/bakery/EnumBakeryState.h"
#include "events/bakery/IBakeryFieldSwitch.h"
#include "events/bakery/IBakeryItemLevels.h"
#include "events/bakery/MenuTaskData.h"
#include "events/game-events/GameEventBase.h"
#include "events/game-events/GameEventsRewardsLogic.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "resources/collectables/CollectablesFeature.h"
#include "meta/quests/IFeatureWithTutorialQuest.h"
#include "meta/room/IRoomCharacterKeeper.h"
#include "resources/item-info/IBakeryMenus.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Views {
class ViewRefs;
}
namespace Items::Refs {
class CellRefs;
class ItemRefs;
} // namespace Items::Refs
namespace Bakery::Refs {
class BackToMainBtnRefs;
class BakeryRoomRefs;
class BakeryTasksViewRefs;
class CharacterAtBakeryRoomRefs;
class OpenBakeryTasksBtnRefs;
} // namespace Bakery::Refs

namespace Bakery {

class BakeryFeature : public framework::SingleBehaviour,
                      public GameEvents::GameEventBase,
                      public Tutorial::IFeatureWithTutorialQuest,
                      public Room::IRoomCharacterKeeper,
                      public IBakeryMenus {
public:
    using TaskPtr = std::shared_ptr<Data::MenuTaskData>;
    using Tasks = std::vector<TaskPtr>;
    using TasksArray = std::shared_ptr<const Tasks>;
    using ItemsArray = std::shared_ptr<const std::vector<Items::Refs::ItemRefs*>>;

    static constexpr int64_t TicksPerDay = 864'000'000'000LL;

    BakeryFeature();
    ~BakeryFeature() override;

    // --- settings and scene records ---
    Settings::BakerySettings settings;
    // The bakery board's screen; its flag is the facade's IsActive.
    platform::Ref<::Views::ViewRefs> bakeryView;
    platform::Ref<Refs::BackToMainBtnRefs> backToMainBtn;
    platform::Ref<Refs::BakeryTasksViewRefs> tasksView;
    platform::Ref<Refs::OpenBakeryTasksBtnRefs> openBakeryTasksBtn;
    // The hint shown while the door finds no free cell on the main board.
    platform::Ref<::Views::ViewRefs> moveAnyItemToStorageHintView;
    // The bakery room over the board, and its customers (found under it by the room logic).
    platform::Ref<Refs::BakeryRoomRefs> room;
    std::vector<platform::Ref<Refs::CharacterAtBakeryRoomRefs>> charactersRefs;

    // --- run-time state ---
    bool allRewardsComplete = false;
    // The cells of the Bakery board.
    std::vector<Items::Refs::CellRefs*> cells;
    // Ask for the bakery board in the next update.
    bool needToSwitchToBakery = false;
    // UTC ticks of the finish (0 = not finished).
    int64_t eventFinishDate = 0;
    // Local ticks of the start.
    int64_t startTicks = 0;
    // Visit counters, for analytics: orders completed and energy spent since the board was last opened.
    int32_t completeTasksCountDuringSession = 0;
    int32_t energySpentDuringSession = 0;
    Data::EnumBakeryState state = Data::EnumBakeryState::None;
    // Board openings in this run of the program.
    int32_t sessionId = 0;
    Data::EnumExitBakeryReason exitReason = Data::EnumExitBakeryReason::None;
    // Device-clock ticks of the last opening.
    int64_t enterBakeryTime = 0;

    // --- reset by the clean-up after the finish (ResetDisposables) ---
    int32_t bakeryElfPurchaseCount = 0;
    bool isBakeryElfFirstPurchaseComplete = false;
    // The items of the Bakery board, in board order.
    ItemsArray items;
    // The number of bought menus; the current menu is settings.menus[menuLevel - 1].
    int32_t menuLevel = 0;
    std::vector<Data::BakeryItemLevelData> itemsLevelsData;
    std::vector<Data::BakeryItemLevelData> lastItemsLevelsData;
    // Every order of the run still held, open and handed in.
    TasksArray tasks;
    // The orders whose state changed, or that were made, in the latest change.
    TasksArray lastTasksWithChangedState;
    int32_t totalTasksGeneratedCount = 0;
    int32_t currentStaticTask = 0;
    int32_t totalCompleteTasksCount = 0;

    // --- notifications ---
    framework::Event<Data::EnumBakeryState> OnStateSet;

    // --- the game-event contract ---
    float EventTimeLeftInSeconds() const override;
    int64_t EventFinishDate() const override;
    GameEvents::Data::EnumEventState EventState() const override;
    GameEvents::Data::EnumGameEventType EventType() const override {
        return GameEvents::Data::EnumGameEventType::Bakery;
    }
    Collectables::EnumCollectable CollectableType() const override { return Collectables::EnumCollectable::BakeryStar; }
    void SetIsActive(bool isActive) override;
    int32_t CompleteTasksCount() const override { return totalCompleteTasksCount; }
    Items::Data::EnumField EventField() const override { return Items::Data::EnumField::Bakery; }

    // --- the quests tutorial's buttons: the first order card's, and the open-orders button ---
    platform::ui::Button* CompleteButton() const override;
    platform::ui::Button* DebugCompleteButton() const override;
    platform::ui::Button* OpenQuestsButton() const override;
    platform::ui::Canvas* OpenQuestsButtonCanvas() const override;
    platform::ui::Canvas* CompleteButtonCanvas() const override;
    // The baker stays in the room while the event's start dialog and first quest run.
    bool KeepsCharacterInRoom(Room::Data::EnumCharacter character) const override;
    // The menus for the item panel's recipe page.
    int32_t BoughtMenus() const override { return menuLevel; }
    std::vector<BakeryMenuGoods> MenuGoods() const override;

    // --- operations ---
    // The bakery board's screen is shown.
    bool IsActive() const;
    // The door item on the main board.
    static Items::Data::ItemTypeAndLevel Door() { return {Items::Data::EnumItemType::BakeryDoor, 1}; }
    // startTicks while in progress, else 0.
    int64_t EventStartTicks() const;
    // Marks the order handed in and raises OnTaskComplete; it is paid in the order logic's next update, for
    // the item it takes from the board. `byDeveloper`: the developer button's hand-in, paid without an item.
    void CompleteTask(const TaskPtr& task, bool byDeveloper = false);
    bool IsHandedInByDeveloper(int32_t taskId) const;
    void ForgetDeveloperHandIn(int32_t taskId);
    // Makes the bakery the star ladder's event (when its board is shown).
    void SetupRewardBars();
    void SetEventState(Data::EnumBakeryState newState);
    // Raises the contract's OnStateChanged.
    void ChangeEventState(GameEvents::Data::EnumEventState newState) { RaiseStateChanged(newState); }
    // The open orders, in order.
    Tasks TasksInProgress() const;
    // Replaces the orders.
    void SetTasks(Tasks newTasks);
    // The appliance's current level; -1 when it has no level data.
    int32_t GetEventItemLevel(Items::Data::EnumItemType type) const;
    // The appliance's highest level; 0 without the bakery's item-level logic.
    int32_t GetEventItemMaxLevel(Items::Data::EnumItemType type) const;
    // The level the room drew last is the current one (true without the item-level logic).
    bool ValidateLevel(Items::Data::EnumItemType type) const;
    // Replaces the type's level entry by a new one (entries are never changed in place).
    void SetEventItemLevel(Items::Data::EnumItemType type, int32_t level);
    // The finish clean-up's reset: stars, elf purchases, items, menu, item levels, paid steps, orders and
    // their counters, and the next step.
    void ResetDisposables();

protected:
    Collectables::CollectablesFeature* StarsCollectables() const override;

private:
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<IBakeryFieldSwitch> _switchFields{this};
    framework::Inject<Collectables::CollectablesFeature> _collectables{this};
    framework::Inject<GameEvents::GameEventsRewardsLogic> _rewardBarsLogic{this};
    framework::Inject<IBakeryItemLevels> _levels{this};
    framework::MissingImplementation _missing{"BakeryFeature"};
    // Ids of orders handed in by the developer button and not yet paid.
    std::vector<int32_t> _developerHandIns;
};

} // namespace Bakery
