// Saves from before experience had its own record kept the player's level and experience in the quests
// record; this fixer moves them over on every read. Current saves carry no such keys, so it leaves them be.
#pragma once

#include "core/save/FixSaveDataFixerBaseLogic.h"

namespace FixSaveData::Fixes::_1_48_43 {

class FixExp : public FixSaveDataFixerBaseLogic {
public:
    void AfterDeserialized(StoredData* data, const DeserializationResult& result) override;
};

} // namespace FixSaveData::Fixes::_1_48_43
