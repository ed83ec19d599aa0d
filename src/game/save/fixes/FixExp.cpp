/*
 * Runs after a save is read and copies the old quests-record level and experience into the save's
 * experience record, creating that record if it is absent.
 */
#include "game/save/fixes/FixExp.h"

#include "game/save/StoredDataRecords.h"

#include <memory>

namespace FixSaveData::Fixes::_1_48_43 {

void FixExp::AfterDeserialized(StoredData*, const DeserializationResult& result) {
    int level = 0;
    int exp = 0;
    result.TryGetValue<int, Quests::Data::QuestsStoredData>("playerLevel", level);
    result.TryGetValue<int, Quests::Data::QuestsStoredData>("experience", exp);
    StoredData* root = Data();
    // Zero means nothing to move: a key that is absent and a stored 0 both leave the experience
    // record as it was, and each value is judged on its own.
    if (!root || (level == 0 && exp == 0))
        return;
    if (!root->experience)
        root->experience = std::make_shared<Experience::Data::ExperienceStoredData>();
    if (level != 0)
        root->experience->playerLevel = level;
    if (exp != 0)
        root->experience->experience = exp;
}

} // namespace FixSaveData::Fixes::_1_48_43
