/*
 * Reads the player's level from the saved experience record, falling back to 1 when the record is
 * missing or its level is not positive.
 */
#include "items/logic/ItemsPlayerLevel.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

namespace Items::Logic {

int32_t ItemsPlayerLevel::Current(const SaveAndLoadData::SaveAndLoadDataFeature* saveAndLoad) {
    if (saveAndLoad && saveAndLoad->data && saveAndLoad->data->experience &&
        saveAndLoad->data->experience->playerLevel > 0)
        return saveAndLoad->data->experience->playerLevel;
    return 1;
}

} // namespace Items::Logic
