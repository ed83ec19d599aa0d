/*
 * Puts a bought item into a chest and tells the player, by one of two paths that carry the same
 * batch: the chest command when the command system runs, a direct post otherwise. Both end in
 * TellBought.
 */
#include "shop/goods/ShopGoods.h"

#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "items/commands/ItemToChestTransactionCommand.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"

#include "core/localization/Loc.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Shop::Goods {

void SendToChest(Items::Logic::ItemsFeature* items, Items::Data::ItemTypeAndLevel item, Items::Data::EnumField field,
                 platform::GameObject* zone) {
    // Without a zone the batch carries a default rectangle, so callers with no tile on screen may
    // pass null.
    const platform::Rect rect = zone ? platform::ui::RectTransform::WorldRect(*zone) : platform::Rect{};
    Items::Data::ItemsToChestTransaction batch(item, field, rect, true);
    if (!::Commands::CommandsActivatorLogic::Feature()) {
        platform::Log::Warning("The command system is not running; a bought item goes to the chest directly");
        if (items)
            items->PostChestBatch(batch);
        TellBought(items, item);
        return;
    }
    ::Commands::CommandExtensions::Execute(std::make_shared<Items::Commands::ItemToChestTransactionCommand>(batch));
    // The command takes the whole batch, so on this path items serves only the message; a null
    // there drops the message and not the item.
    TellBought(items, item);
}

void TellBought(Items::Logic::ItemsFeature* items, Items::Data::ItemTypeAndLevel item) {
    if (items)
        items->GetEngine().GetDevice().ShowToast(
            Localization::Loc::Localize("purchase_got_item", items->GetItemName(item, false)));
}

} // namespace Shop::Goods
