// The inventory's list rules as its facade asks them (implemented by StorageCallbacksLogic, found by
// injection).
#pragma once

#include "items/data/ItemData.h"

#include <memory>
#include <vector>

namespace Storage {

class IStorageLists {
public:
    using ItemDataPtr = std::shared_ptr<Items::Data::ItemData>;
    using ItemList = std::vector<ItemDataPtr>;

    // Puts the record into a cell; false refuses it.
    virtual bool Store(const ItemDataPtr& data) = 0;
    // Takes the record out of its cell; false when no cell holds it.
    virtual bool Remove(const ItemDataPtr& data) = 0;
    // Every stored record, opened cells first, in one owned list refilled on every call.
    virtual const ItemList& GetItems() = 0;

protected:
    ~IStorageLists() = default;
};

} // namespace Storage
