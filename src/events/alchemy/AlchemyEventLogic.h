// Runs the alchemy event in the game: starts it by its rule once the save has loaded (see AlchemyStartGate),
// shows its door on the main board while it runs (the "Alchemy" button, which opens the blueprint), pays a
// crafted task's experience and coins through the experience meter and the wallet, and opens the item
// information panel for the blueprint. In developer mode the console command "alchemy start" starts it at
// once for the settings' days and "alchemy complete" ends it.
#pragma once

#include "events/alchemy/AlchemyStartGate.h"
#include "mini-games/alchemy/AlchemyFeature.h"
#include "mini-games/alchemy/IAlchemyPayout.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "events/game-events/GameEventsFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/IViews.h"

#include <string>

namespace Alchemy::Events {

class AlchemyEventLogic : public framework::UpdateSystem, public IAlchemyPayout {
public:
    AlchemyEventSettings settings;
    // The board's button that opens the blueprint.
    platform::Ref<platform::GameObject> door;

    void PayTask(int32_t rewardExp, int32_t rewardCoins, platform::GameObject* expSource,
                 platform::GameObject* coinsSource) override;
    void ShowItemInfo(Items::Data::ItemTypeAndLevel item) override;
    void OpenBlueprint();
    std::string Console(const std::string& args);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    framework::Inject<AlchemyFeature> _alchemy{this};
    framework::Inject<AlchemyInternalFeature> _internal{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _save{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<GameEvents::GameEventsFeature> _events{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _itemInfo{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Alchemy::Events
