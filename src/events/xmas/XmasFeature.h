// The Christmas event's facade: a game event of December on the Christmas board, entered through its door on
// the main board, paying a ladder of rewards for its stars. It finishes after 21 days or once the whole
// ladder is paid, and is reset 35 days after the finish so that it can run again next December.
//
// It holds the event's state (over GameEventBase: stars, visible stars, the step worked towards, the paid
// steps), the start and finish stamps (UTC ticks), its authored settings (read once, never changed), the
// tasks' run-time state (tasksCaretaker), the Christmas shop's daily state for the save, and its events.
// The lifecycle (XmasEventStartAndFinishLogic) writes the state; the screen logic (IXmasView) enters and
// leaves the board. Main thread only.
#pragma once

#include "events/game-events/EventRewardData.h"
#include "events/game-events/GameEventBase.h"
#include "events/game-events/GameEventsRewardsLogic.h"
#include "events/xmas/IXmasView.h"
#include "events/xmas/XmasCaretaker.h"
#include "events/xmas/XmasRecipe.h"
#include "events/xmas/XmasShopFlashSalesOfferData.h"
#include "events/xmas/XmasTaskData.h"
#include "events/xmas/XmasTasksCaretaker.h"
#include "events/xmas/XmasViewRefs.h"
#include "events/xmas/shop/XmasShopConfig.h"

#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/IGameEventsState.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "meta/quests/IFeatureWithTutorialQuest.h"
#include "meta/tasks/IRewardPayers.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Xmas {

class XmasDailyDealsShopRefs;
class XmasFlashSalesShopRefs;
namespace Views {
class XmasTasksView;
}

// The ladder's steps in order.
struct XmasRewardsConfig {
    static constexpr const char* PackagedPath = "events/xmas/XmasRewardsConfig.json";

    std::vector<GameEvents::Data::EventRewardPtr> eventRewards;

    const std::vector<GameEvents::Data::EventRewardPtr>& EventRewards() const { return eventRewards; }

    template <class V> void Fields(V& v) { v("eventRewards", eventRewards); }
};

class XmasFeature : public framework::SingleBehaviour,
                    public GameEvents::GameEventBase,
                    public Tutorial::IFeatureWithTutorialQuest {
public:
    // 21 days and 35 days in ticks of 100 ns.
    static constexpr int64_t EventDurationTicks = 18'144'000'000'000LL;
    static constexpr int64_t ResetDelayTicks = 30'240'000'000'000LL;
    static constexpr int32_t DailyDealsCount = 4;

    XmasFeature();
    ~XmasFeature() override;

    // --- settings (authored, never changed while the game runs) and scene references ---
    XmasCaretaker caretaker;
    Data::XmasTasksConfig tasksConfig;
    XmasRewardsConfig rewardsConfig;
    Data::XmasRecipesConfig recipesConfig;
    Data::XmasShopConfig shopConfig;
    platform::Ref<Refs::XmasViewRefs> view;
    // The Christmas blocks of the shop window.
    platform::Ref<XmasFlashSalesShopRefs> flashSalesShopRefs;
    platform::Ref<XmasDailyDealsShopRefs> dailyDealsShopRefs;
    // The tasks window, which the screen's Tasks button opens.
    platform::Ref<Views::XmasTasksView> tasksView;

    // --- run-time state ---
    XmasTasksCaretaker tasksCaretaker;
    // UTC ticks of the finish; 0 when none.
    int64_t eventFinishDate = 0;
    // Christmas tasks completed since the game started (not saved).
    int32_t completedTasksCount = 0;
    // The Christmas shop's day, kept here for the save.
    int32_t currentShopIteration = 0;
    std::vector<Data::XmasShopFlashSalesOfferData> flashSalesOffersPurchasedToday;
    std::array<bool, DailyDealsCount> dailyDealsOffersPurchasedToday{};
    std::array<int32_t, DailyDealsCount> dailyDealsOfferPurchasedAmountToday{};
    int32_t flashSalesRefreshCountToday = 0;

    // --- events (the four of the contract are on GameEventBase) ---
    // The ladder's steps are all paid (GameEventBase::OnAllRewardsCompleted); a ladder step was paid:
    // OnRewardGiven, named OnRewardCompleted here.
    framework::Event<const GameEvents::Data::EventRewardPtr&>& OnRewardCompleted() { return OnRewardGiven; }
    // Raised by AddPoints with the amount, before the stars change.
    framework::Event<int32_t> OnPointsAdded;
    framework::Event<> OnResetXmasEvent;

    // --- IGameEvent ---
    float EventTimeLeftInSeconds() const override;
    int64_t EventFinishDate() const override { return eventFinishDate; }
    GameEvents::Data::EnumEventState EventState() const override { return _eventState; }
    GameEvents::Data::EnumGameEventType EventType() const override { return GameEvents::Data::EnumGameEventType::Xmas; }
    Collectables::EnumCollectable CollectableType() const override { return Collectables::EnumCollectable::XmasStar; }
    void SetIsActive(bool isActive) override;
    int32_t CompleteTasksCount() const override { return completedTasksCount; }
    Items::Data::EnumField EventField() const override { return Items::Data::EnumField::Xmas; }
    void AddPoints(int32_t amount, const std::optional<platform::Rect>& source) override;
    // The chest of the first board the next step's first item names; the main board's, with an error, when
    // its settings name none (so a step is never sent to no board).
    Items::Data::EnumField GetFieldForSpawnedItem() const override;

    // --- IFeatureWithTutorialQuest: the buttons of the tasks window's first card and the screen's Tasks button ---
    platform::ui::Button* CompleteButton() const override;
    platform::ui::Button* DebugCompleteButton() const override;
    platform::ui::Button* OpenQuestsButton() const override;
    platform::ui::Canvas* OpenQuestsButtonCanvas() const override;
    platform::ui::Canvas* CompleteButtonCanvas() const override;

    // --- the feature's own ---
    XmasTasksCaretaker& TasksCaretaker() { return tasksCaretaker; }
    const XmasRewardsConfig& RewardsConfig() const { return rewardsConfig; }
    const Data::XmasRecipesConfig& RecipesConfig() const { return recipesConfig; }
    // The validated ladder.
    const std::vector<GameEvents::Data::EventRewardPtr>& Ladder() const { return _ladder; }
    static constexpr Items::Data::ItemTypeAndLevel Door() { return {Items::Data::EnumItemType::XmasDoor, 1}; }
    int64_t EventStartTicks() const { return _eventStartTicks; }
    // The Christmas screen is shown.
    bool IsActive() const;
    // Where goods bought in the Christmas shop go: the Christmas board's chest while the event runs, else the
    // main board's (a finished event's board is cleared).
    Items::Data::EnumField ChestField() const;
    // Sets up the ladder for the Christmas board; called when the screen opens.
    void SetupRewardsBarsLogic();
    // Stores the state and raises OnStateChanged.
    void ChangeEventState(GameEvents::Data::EnumEventState state);
    // Stores None, raises OnStateChanged(None), then OnResetXmasEvent.
    void ResetXmasEvent();
    // For the lifecycle and the save only.
    void SetEventStartTicks(int64_t ticks) { _eventStartTicks = ticks; }
    // Stores a loaded state without raising anything (the registry replays it after the load).
    void LoadEventState(GameEvents::Data::EnumEventState state) { _eventState = state; }
    // Raises the screen's OnActiveSet (for the screen logic).
    void RaiseActiveSetFromView(bool isActive) { RaiseActiveSet(isActive); }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    Collectables::CollectablesFeature* StarsCollectables() const override { return _collectables.Get(); }

private:
    // The tasks' rewards are paid through the features this facade is injected with.
    class TaskRewardPayers final : public Tasks::IRewardPayers {
    public:
        explicit TaskRewardPayers(const XmasFeature& owner) : _owner(owner) {}
        Shop::Logic::ShopFeature* RewardShop() const override { return _owner._shop.Get(); }
        Items::Logic::ItemsFeature* RewardBoard() const override { return _owner._itemsFeature.Get(); }
        GameEvents::IGameEventsState* RewardGameEvents() const override { return _owner._gameEvents.Get(); }
        Experience::ExperienceFeature* RewardExperience() const override { return _owner._experience.Get(); }

    private:
        const XmasFeature& _owner;
    };

    framework::Inject<Items::Logic::ItemsFeature> _itemsFeature{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<GameEvents::IGameEventsState> _gameEvents{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    TaskRewardPayers _rewardPayers{*this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Collectables::CollectablesFeature> _collectables{this};
    framework::Inject<GameEvents::GameEventsRewardsLogic> _rewardBarsLogic{this};
    framework::Inject<IXmasView> _view{this};
    framework::Connection _onTaskCompleted;
    std::vector<GameEvents::Data::EventRewardPtr> _ladder;
    GameEvents::Data::EnumEventState _eventState = GameEvents::Data::EnumEventState::None;
    int64_t _eventStartTicks = 0;
};

} // namespace Xmas
