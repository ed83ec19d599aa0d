/*
 * Fills the facade's localData from the key-value store on waking, then writes it back from a
 * countdown in the update. Both work on one key and share only the facade's record. WriteNow
 * stands apart: it uses neither the timer nor the facade, just the store and the record it is
 * given.
 */
#include "core/save/LocalSaveAndLoadDataLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace SaveAndLoadData::Logic {

void LocalSaveAndLoadDataLogic::OnAwake() {
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    if (!_saveAndLoadDataFeature || !prefs.HasKey(SAVE_PATH))
        return;
    Data::LocalStoredData record;
    std::string error;
    if (!platform::json::FromJson(prefs.GetString(SAVE_PATH, ""), record, &error)) {
        platform::Log::Error(
            fmt::format("\"{0}\" is not readable ({1}); this install starts with a new record", SAVE_PATH, error),
            this);
        // localData is assigned only after a complete read, so a failed one leaves the facade's
        // record at its start values.
        return;
    }
    _saveAndLoadDataFeature->localData = record;
}

void LocalSaveAndLoadDataLogic::WriteNow(platform::KeyValueStore& prefs, const Data::LocalStoredData& record) {
    prefs.SetString(SAVE_PATH, platform::json::ToPlainJson(record));
    prefs.Save();
}

void LocalSaveAndLoadDataLogic::OnUpdate() {
    // Unscaled time keeps the countdown independent of the game's time scale.
    _saveTimer -= static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    if (_saveTimer > 0 || !_saveAndLoadDataFeature)
        return;
    platform::json::ToPlainJson(_saveAndLoadDataFeature->localData, _text);
    // The record seldom changes: a text the store already holds is not set again (nor saved again for it).
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    if (!prefs.HoldsString(SAVE_PATH, _text))
        prefs.SetString(SAVE_PATH, _text);
    _saveTimer = SAVE_DELAY;
}

} // namespace SaveAndLoadData::Logic
