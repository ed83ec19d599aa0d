// The repairable metal generator (the level-4 Metal). It does not refill by itself: once it gave its last
// item it needs a repair, which the player pays for in emeralds (metalRepairCostInEmeralds) or avoids by
// selling it through the item info panel, which pays the price once the item has left the board. A paid
// restore shows the room's build cloud on the generator for destroyBuildEffectDelay seconds, then refills it
// as the cloud gives way to its dust; a restore paid for but cut short by closing the game is finished at
// the next start.
//
// The delayed refill is keyed by the generator's record, never by its pooled view: if the generator left
// the board in the meantime, nothing else is refilled.
#pragma once

#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/metal/MetalFeature.h"
#include "items/logic/IItemInfoForBoard.h"
#include "items/logic/IRoomForBoard.h"
#include "wallet/currency/CurrencyWallet.h"

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <memory>
#include <string>

namespace Items::Metal {

class MetalConfirmationViewRefs;
class RestoreMetalViewRefs;

class MetalLogic : public framework::UpdateSystem {
public:
    static constexpr Data::ItemTypeAndLevel Generator{Data::EnumItemType::Metal, 4};

    // The bubble by a selected emptied generator and the question its buttons ask.
    platform::Ref<RestoreMetalViewRefs> restoreMetalView;
    platform::Ref<MetalConfirmationViewRefs> metalConfirmationView;

    // Charges the restore price for the emptied generator; the refill follows a successful payment.
    void RestoreMetal(Refs::ItemRefs* item);
    // Sells the generator through the item info panel.
    void SellMetal(Refs::ItemRefs* item);
    // Refills the generator from its content and raises the facade's OnRestored; nothing for none.
    void RepairMetal(Refs::ItemRefs* item, bool withEffect);
    // An emptied generator that is not being repaired: the one the restore and sell offer is for.
    static bool NeedsRepairOffer(const Data::BoardItem* item);
    // The question of the bubble's buttons, and its yes.
    void ShowRestoreConfirmationPopup();
    void ShowSellConfirmationPopup();
    void ConfirmationClicked();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void SetNeedRepairOnEmptified(Data::BoardItem& item);
    void OnTransactionComplete(const Shop::Logic::CurrencyWallet::TransactionPtr& transaction);
    void RestoreItemsOnGameStart();
    void ShowHideView();
    void RefreshView();
    void HideConfirmation();
    platform::Routine RepairLater(std::weak_ptr<Data::ItemData> item, float delay);

    framework::Inject<Logic::ItemsFeature> _items{this};
    framework::Inject<MetalFeature> _metal{this};
    framework::Inject<Shop::Logic::CurrencyWallet> _shop{this};
    framework::Inject<ItemInfo::IItemInfoForBoard> _itemInfo{this};
    framework::Inject<Room::IRoomForBoard> _room{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    bool _metalsRestoredAtGameStart = false;
    // The bubble's generator (its record: the view may be pooled for another item), and what the texts were
    // last written for.
    std::weak_ptr<Data::ItemData> _item;
    std::shared_ptr<Data::ItemData> _textsItem;
    const void* _language = nullptr;
    // The generator whose restore is being paid for.
    std::weak_ptr<Data::ItemData> _restoring;
    framework::Connection _onItemEmptified;
    framework::Connection _onTransactionComplete;
};

} // namespace Items::Metal
