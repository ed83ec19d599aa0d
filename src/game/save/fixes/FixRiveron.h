// Riveron of the opening story pack became the main world's Riveron when the parallel worlds came; saves of
// older builds still name the old character in that pack's events and in the room, and this fixer renames
// it there on every read.
#pragma once

#include "core/save/FixSaveDataFixerBaseLogic.h"

namespace FixSaveData::Fixes::_1_61_29 {

class FixRiveron : public FixSaveDataFixerBaseLogic {
public:
    static constexpr const char* PackId = "d001-m";

    void AfterDeserialized(StoredData* data, const DeserializationResult& result) override;
};

} // namespace FixSaveData::Fixes::_1_61_29
