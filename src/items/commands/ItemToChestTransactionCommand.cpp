/*
 * Sends a batch of items to the chests through the ItemsFeature, and takes them out again on undo.
 * The command completes once the batch is posted, not when the chests have taken it in.
 */
#include "items/commands/ItemToChestTransactionCommand.h"

#include "items/logic/ChestsLogic.h"
#include "items/logic/ItemsFeature.h"

#include "core/commands/CommandRegistry.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Items::Commands {

using Data::ItemInChestData;

bool ItemToChestTransactionCommand::RegisterKind() {
    return ::Commands::CommandRegistry::Register<ItemToChestTransactionCommand>(KindId);
}

ItemToChestTransactionCommand::ItemToChestTransactionCommand(Data::ItemsToChestTransaction transaction)
    : _transaction(std::move(transaction)) {}

void ItemToChestTransactionCommand::OnExecute() {
    Logic::ItemsFeature* items = _itemsFeature.Get();
    if (!items) {
        // Left pending, so the log runs it again once the board is there.
        platform::Log::Warning("Items to chest: the board is not there yet");
        return;
    }
    items->PostChestBatch(_transaction);
    CompleteCommand(::Commands::EnumCommandResult::Success);
}

void ItemToChestTransactionCommand::OnUndo() {
    Logic::ItemsFeature* items = _itemsFeature.Get();
    if (!items || items->itemsInChests->empty())
        return;
    // Each pass removes at most one waiting entry, so a batch that holds the same item twice takes
    // out two. An item that is no longer waiting is passed over.
    for (const ItemInChestData& wanted : _transaction.items) {
        const auto& waiting = *items->itemsInChests;
        const auto found = std::find_if(waiting.begin(), waiting.end(),
                                        [&](const ItemInChestData& e) { return e.item == wanted.item; });
        if (found == waiting.end())
            continue;
        // A copy, because the removal changes the list that found points into, and the same entry
        // is needed for the second list.
        const ItemInChestData entry = *found;
        Logic::ChestsLogic::RemoveFirst(items->itemsInChests, entry);
        Logic::ChestsLogic::RemoveFirst(items->itemsInChestsVisible, entry);
    }
}

} // namespace Items::Commands
