#include "resources/experience/ExperienceSaveAndLoadLogic.h"

#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "platform/core/Log.h"
#include "resources/experience/ExperienceStoredData.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Experience::Logic {

void ExperienceSaveAndLoadLogic::OnAwake() {
    if (!_saveAndLoadData)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void ExperienceSaveAndLoadLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void ExperienceSaveAndLoadLogic::LoadData(bool complete) {
    if (!complete || !_experience || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->experience;
    if (!record) {
        platform::Log::Warning("The saved game has no experience record; the player keeps the start level", this);
        record = std::make_shared<Data::ExperienceStoredData>();
        return;
    }
    ExperienceFeature& experience = *_experience;
    if (record->playerLevel < 1)
        // No level below 1 exists; a record holding one is damaged, and the level is the gate of everything.
        platform::Log::Error(fmt::format("The saved player level {0} is not a level; the player keeps level {1}",
                                         record->playerLevel, experience.playerLevel),
                             this);
    else {
        // Nor one above the table's top: the level counts the reach-level quests and picks table rows, so a
        // damaged huge level would hang the start. Without a table the saved level is kept as it is.
        int32_t top = 0;
        for (const Settings::PlayerLevelSettings& row : experience.settings.playerLevels)
            top = std::max(top, row.level);
        if (top > 0)
            SaveAndLoadData::ClampSavedValue(record->playerLevel, 1,
                                             std::max(top, experience.settings.startPlayerLevel),
                                             "experience.playerLevel", this);
        experience.playerLevel = record->playerLevel;
    }
    experience.experience = record->experience;
    experience.experienceVisible = record->experience;
}

void ExperienceSaveAndLoadLogic::SaveData() {
    if (!_experience || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->experience;
    if (!record)
        record = std::make_shared<Data::ExperienceStoredData>();
    record->playerLevel = _experience->playerLevel;
    record->experience = _experience->experience;
}

} // namespace Experience::Logic
