/*
 * Moves the old quests-record chest list into the items record once a save is read, tagging each
 * item with the Main field.
 */
#include "game/save/fixes/FixQuestsChest.h"

#include "game/save/StoredDataRecords.h"

#include <memory>

namespace FixSaveData::Fixes {

void FixQuestsChest::AfterDeserialized(StoredData* root, const DeserializationResult&) {
    if (!root || !root->quests || root->quests->itemsInChest.empty())
        return;
    if (!root->items)
        root->items = std::make_shared<Items::Data::ItemsStoredData>();
    std::vector<Items::Data::ItemInChestData>& chest = root->items->itemsInChests;
    // The old list replaces whatever the record held; only the early return on an empty list keeps
    // a current chest from being wiped here.
    chest.clear();
    for (const Items::Data::ItemTypeAndLevel& item : root->quests->itemsInChest)
        chest.emplace_back(item, Items::Data::EnumField::Main);
    root->quests->itemsInChest.clear();
}

} // namespace FixSaveData::Fixes
