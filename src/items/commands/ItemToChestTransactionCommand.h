// The undoable, logged way of sending items to a reward chest, used when a purchase with coins or
// emeralds pays items: executing it posts the batch to the board's chests (the chest logic takes it in at its
// next drain); undoing it takes one waiting entry of each of its identities out of the chests again. The log
// keeps the batch's items, board and animation flag; its screen zones and the board are not kept.
#pragma once

#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"

#include "core/commands/Command.h"
#include "core/commands/CommandInject.h"

namespace Items::Commands {

class ItemToChestTransactionCommand : public ::Commands::Command {
public:
    // The kind id in the command log; never changes.
    static constexpr const char* KindId = "ItemToChestTransaction";
    // Adds the kind to the command registry (at boot, before the log is read).
    static bool RegisterKind();

    ItemToChestTransactionCommand() = default;
    explicit ItemToChestTransactionCommand(Data::ItemsToChestTransaction transaction);

    const Data::ItemsToChestTransaction& Transaction() const { return _transaction; }

    template <class V> void Fields(V& v) { v("_transaction", _transaction); }

protected:
    void OnExecute() override;
    void OnUndo() override;

private:
    Data::ItemsToChestTransaction _transaction;
    ::Commands::CommandInject<Logic::ItemsFeature> _itemsFeature{this};
};

} // namespace Items::Commands
