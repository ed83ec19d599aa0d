// Saves from before the board kept the reward chest's items kept them in the quests record (itemsInChest);
// this fixer moves them into the board's record, on the main board, on every read, and empties the old list
// so a later read converts nothing. Current saves carry an empty list, so it leaves them be.
#pragma once

#include "core/save/FixSaveDataFixerBaseLogic.h"

namespace FixSaveData::Fixes {

class FixQuestsChest : public FixSaveDataFixerBaseLogic {
public:
    void AfterDeserialized(StoredData* data, const DeserializationResult& result) override;
};

} // namespace FixSaveData::Fixes
