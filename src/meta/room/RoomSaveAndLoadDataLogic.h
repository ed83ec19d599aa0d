// Carries the room's state in and out of the save root's room record: the time of day, the four lists,
// whether time changes are held back and the current world. A new game keeps the new-game state; an absent
// list in the record leaves the list as it is; a saved "dungeon-000-03" dialog bubble is dropped after
// loading.
#pragma once

#include "meta/room/RoomFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Room {

class RoomSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* RetiredDungeonDialogBubble = "dungeon-000-03";

    void SaveData();
    void LoadData(bool complete);
    void FixData(bool complete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<RoomFeature> _room{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
    framework::Connection _onAllDataLoaded;
};

} // namespace Room
