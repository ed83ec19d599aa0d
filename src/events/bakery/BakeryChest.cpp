#include "events/bakery/BakeryChest.h"

#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "items/commands/ItemToChestTransactionCommand.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Bakery {

void SendToBakeryChest(Items::Logic::ItemsFeature* items, const std::vector<Items::Data::ItemTypeAndLevel>& goods,
                       platform::GameObject* zone) {
    if (goods.empty())
        return;
    const platform::Rect rect = zone ? platform::ui::RectTransform::WorldRect(*zone) : platform::Rect{};
    Items::Data::ItemsToChestTransaction batch(goods, Items::Data::EnumField::Bakery, rect, true);
    if (!::Commands::CommandsActivatorLogic::Feature()) {
        platform::Log::Warning("The command system is not running; bakery goods go to the chest directly");
        if (items)
            items->PostChestBatch(batch);
        return;
    }
    ::Commands::CommandExtensions::Execute(std::make_shared<Items::Commands::ItemToChestTransactionCommand>(batch));
}

} // namespace Bakery
