// The bakery shop's blocks in the shop window: unlocks the shop by the tutorial, draws the level rows (the
// appliance upgrades and the dragons, priced from their ladders by the type's level), the dough packs and
// the new-recipes box, shows the bakery's blocks when a screen opens on the Bakery board, and sells.
//
// Every purchase is a wallet transaction whose own completion grants its goods: the row or pack that was
// tapped travels in the transaction's callback, so a purchase completed later (the coins made up with
// emeralds) grants what was bought, never what was tapped last. A row that is not for sale (no price, or an
// appliance at its top level) creates no transaction. The goods are saved at once after the grant.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryShopFeature.h"
#include "events/bakery/ITutorialProgress.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "events/game-events/GameEventsFeature.h"
#include "items/logic/ItemsFeature.h"
#include "resources/grid-items-info/GridItemsInfoFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>

namespace Bakery::Views {

class BakeryShopViewLogic : public framework::UpdateSystem {
public:
    // The dough packs' counts, in pack order.
    static constexpr int32_t DoughPacks[3] = {1, 5, 10};

    // Unlocked while the fruit dragon's dialog is complete, or while the tutorial's step opens the shop or
    // buys the menu (numbers of the tutorial's steps and step kinds).
    static constexpr int32_t UnlockingStep = 48;
    static constexpr int32_t OpenShopStepType = 16;
    static constexpr int32_t BuyBakeryMenuStepType = 17;
    static constexpr int32_t BuyBakeryStoveStepType = 19;

    void BuyRow(const BakeryItemData& row, BakeryItemButtonRef* button);
    void BuyDough(size_t pack, BakeryItemButtonRef* button);
    void ShowNewRecipes();
    // Redraws every level row.
    void RedrawRows();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void CalculateIfShopUnlocked();
    void HandleUIUpdate();
    void ShowView(::Views::Data::EnumView view, bool isActive);
    void DrawRow(const BakeryItemData& row, BakeryItemButtonRef& button);
    void DrawDough(size_t pack, BakeryItemButtonRef& button);
    void GrantRow(const BakeryItemData& row, platform::GameObject* zone);
    void GrantDough(int32_t count, platform::GameObject* zone);
    std::string RowIcon(Items::Data::EnumItemType type) const;
    int32_t Balance(Shop::Data::EnumCurrencyType currency) const;

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<BakeryShopFeature> _bakeryShop{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<ITutorialProgress> _tutorial{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<GameEvents::GameEventsFeature> _gameEvents{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _itemInfo{this};
    framework::Inject<GridItemsInfo::GridItemsInfoFeature> _gridItemsInfo{this};
    framework::Connection _onSetActive;
    framework::Connection _onEventStateChanged;
    framework::Connection _onTransactionComplete;
    int32_t _completeTutorialStepsCount = -1;
    int32_t _currentStepType = -1;
    bool _previousActiveState = false;
    Items::Data::EnumField _field = Items::Data::EnumField::None;
    bool _isBakeryShopUnlocked = false;
    int32_t _language = -1;
};

} // namespace Bakery::Views
