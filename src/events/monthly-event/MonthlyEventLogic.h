// Runs the monthly event over its calendar: starts the first authored event whose dates hold the UTC clock
// (once the save was read, the first quests' tutorial is done and the player's level is enough), announces it
// with its dialog and the introduction screen, offers the last chance once it is over and finishes it: the
// reached but unclaimed rewards are paid in the same frame, before the event is cleared, and the event items
// leave the board, the inventory and the saved board a frame later. It also turns double-tapped event items
// into points, shows the collect hint, pays every reward list raised through the facade, grants the season
// pass when its product is bought, and offers the daily reward to a pass holder.
#pragma once

#include "events/monthly-event/IMonthlyEventStartChecks.h"
#include "events/monthly-event/IMonthlyEventTutorial.h"
#include "events/monthly-event/MonthlyEventFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/IProductGrant.h"
#include "shop/purchases/PurchasesFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <functional>
#include <optional>
#include <vector>

namespace MonthlyEvent {

class MonthlyEventLogic : public framework::UpdateSystem,
                          public IMonthlyEventStartChecks,
                          public Purchases::IProductGrant {
public:
    MonthlyEventLogic();
    ~MonthlyEventLogic() override;

    // Starts the first event whose dates hold now; false when one runs, the save was not read, the first
    // quests' tutorial is not done or none fits. onSuccessStart gets the new event.
    bool TryStartEvent(const std::function<void(Data::MonthlyEvent&)>& onSuccessStart);
    // Pays what the running event still owes, clears it and schedules the removal of its items.
    void FinishEvent();
    bool TryShowMonthlyEventInfo(const std::string& dialogId);

    // --- start-up checks ---
    bool TryShowLastChance() override;
    bool TryShowStartDialog() override;
    bool TryShowMonthlyEventInfoForCurrentEvent() override;
    bool TryShowDailyReward() override;

    // --- the season pass as a seller ---
    bool GrantsProduct(Purchases::Data::EnumProduct product) const override;
    bool CanGrantNow(Purchases::Data::EnumProduct product) const override;

    // --- handlers ---
    void GetReward(const std::string& id, const Rewards& rewards, std::optional<platform::Rect> spawnZone,
                   bool withAnimation);
    void OnPurchased(Purchases::Data::EnumProduct keyProduct);
    void OnDoubleTappedOnItem(const Items::Data::BoardItem& item);
    void OnTryShowTutorial(const Items::Data::BoardItem& item);
    void OnLoadedSave(bool success);
    void ShowTutorial(Common::Vec2Int position);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    int64_t NowUtc() const;
    int32_t PlayerLevel() const;
    void ShowStartDialog(Data::MonthlyEvent& event);
    void RemoveEventItems(Items::Data::EnumItemType type);
    void HideCollectHint();
    void OnSetActiveView(::Views::Data::EnumView view);

    framework::Inject<MonthlyEventFeature> _monthlyEvent{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<IMonthlyEventTutorial> _tutorial{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};

    std::vector<framework::Connection> _connections;
    Items::Refs::CellRefs* _targetTutorialCell = nullptr;
    bool _wasStartShowMonthlyEvent = false;
    // The item type whose items leave everything in the next frame, after a finish.
    std::optional<Items::Data::EnumItemType> _removeNextFrame;
    // The cell the collect hint shows once its delay has run out.
    std::optional<Common::Vec2Int> _tutorialAt;
    float _tutorialDelay = 0.0f;
    bool _findHintNextFrame = false;
};

} // namespace MonthlyEvent
