// The monthly event's facade: the authored events, the running event (none while no event runs), whether the
// saved record was read and the start-up screens were all offered, and the events other features follow.
// The board asks CanSpawnEventItem after each merge; the inventory, the item panel and the quests window read
// the running event's item and points. The start-up checks are answered by IMonthlyEventStartChecks
// (MonthlyEventLogic); without it on the scene each answers false. Rewards asked through GetReward are paid
// by the logic that listens to OnGetReward.
#pragma once

#include "events/monthly-event/IMonthlyEventStartChecks.h"
#include "events/monthly-event/MonthlyEvent.h"
#include "events/monthly-event/MonthlyEventSettings.h"
#include "events/monthly-event/MonthlyEventSkins.h"

#include "items/data/ItemTypeAndLevel.h"
#include "items/data/ItemWithCount.h"
#include "items/logic/IMonthlyEventItem.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MonthlyEvent {

using Rewards = std::vector<Items::Data::ItemWithCount>;

class MonthlyEventFeature : public framework::SingleBehaviour, public IMonthlyEventItem {
public:
    static constexpr const char* ID_TRANSACTION_REWARD = "monthly_event_receive_reward";
    static constexpr const char* ID_TRANSACTION_DAILY_REWARD = "monthly_daily_reward";

    MonthlyEventFeature();
    ~MonthlyEventFeature() override;

    Settings::MonthlyEventsSettings settings;
    // The looks of the events' screens.
    Settings::SkinMonthlyEventConfig skins;
    // The collect hint of the tutorial: its view and the hand that points at the lifted item.
    platform::Ref<platform::GameObject> tutorialCollectItemView;
    platform::Ref<platform::GameObject> tutorialCollectItemHand;

    // With the new event, or none when the event ended.
    framework::Event<const std::shared_ptr<Data::MonthlyEvent>&> OnChangedMonthlyEvent;
    framework::Event<> OnLoadedSave;
    framework::Event<> OnTryFinishMonthlyEvent;
    // (cause id, rewards, where they fly from, with fly effects)
    framework::Event<const std::string&, const Rewards&, std::optional<platform::Rect>, bool> OnGetReward;

    const std::shared_ptr<Data::MonthlyEvent>& CurrentEvent() const { return _currentEvent; }
    void SetCurrentEvent(std::shared_ptr<Data::MonthlyEvent> value);
    bool ExistActiveEvent() const { return _currentEvent != nullptr; }
    // The running event's settings, or none.
    const Settings::MonthlyEventSettings* CurrentSettings() const;
    // The running event's look, or none (no event, or none authored for it).
    const Settings::SkinMonthlyEventSettings* GetCurrentSkin() const;
    bool SaveLoaded() const { return _saveLoaded; }
    void SetSaveLoaded(bool value);
    bool IsStartCheckFinished() const { return _isStartCheckFinished; }
    // The start-up queue has offered every screen.
    void CompleteStartCheck() { _isStartCheckFinished = true; }

    // False without a running event or for the event item's own type; otherwise one uniform draw per chance
    // entry whose level range holds the merged level, in order, true at the first draw within its chance. A
    // chance of 0 never wins.
    bool CanSpawnEventItem(Items::Data::ItemTypeAndLevel merged) const override;
    // The running event's item, from its settings; none without a running event.
    std::optional<Items::Data::ItemTypeAndLevel> ActiveEventItem() const override;
    // Raises OnGetReward with the same arguments.
    void GetReward(const std::string& id, const Rewards& rewards, std::optional<platform::Rect> spawn,
                   bool withAnimation);
    bool TryShowMonthlyEventLastChance();
    bool TryShowMonthlyEventStartDialogOnStart();
    bool TryShowMonthlyEventInfoOnStart();
    bool TryShowMonthlyEventDailyRewardOnStart();
    // The player left the last chance without the pass: the event finishes.
    void TryFinishMonthlyEvent() { OnTryFinishMonthlyEvent.Invoke(); }

private:
    std::shared_ptr<Data::MonthlyEvent> _currentEvent;
    bool _saveLoaded = false;
    bool _isStartCheckFinished = false;
    framework::Inject<IMonthlyEventStartChecks> _checks{this};
};

} // namespace MonthlyEvent
