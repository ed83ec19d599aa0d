// The inventory's list rules. A store goes to the opened cells while one is free, else to the event cells
// while a game event runs, else it is refused; a removal takes the record from whichever list holds it;
// the listing is one owned list refilled with the opened cells' records followed by the event cells'.
#pragma once

#include "items/inventory/StorageFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Storage {

class StorageCallbacksLogic : public framework::SingleBehaviour, public IStorageLists {
public:
    bool Store(const ItemDataPtr& data) override;
    bool Remove(const ItemDataPtr& data) override;
    const ItemList& GetItems() override;

private:
    framework::Inject<StorageFeature> _storage{this};
    StorageFeature::ItemList _items;
};

} // namespace Storage
