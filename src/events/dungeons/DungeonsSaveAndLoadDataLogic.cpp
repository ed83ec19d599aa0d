/*
 * Bridges the dungeon facade and the save root through two event subscriptions. OnAwake connects
 * them, after which a save signal copies the facade's state into the record and a load signal
 * copies it back. Both directions copy the dungeon data, so facade and save root never share one
 * object.
 */
#include "events/dungeons/DungeonsSaveAndLoadDataLogic.h"

#include "events/dungeons/AdventuresStoredData.h"

#include "core/save/StoredData.h"

namespace Dungeons {

DungeonsSaveAndLoadDataLogic::DungeonsSaveAndLoadDataLogic() = default;
DungeonsSaveAndLoadDataLogic::~DungeonsSaveAndLoadDataLogic() = default;

void DungeonsSaveAndLoadDataLogic::OnAwake() {
    // Without both injected features nothing is subscribed, and no save or load signal reaches
    // this component.
    if (!_saveAndLoadData || !_dungeons)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void DungeonsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void DungeonsSaveAndLoadDataLogic::SaveData() {
    if (!_saveAndLoadData || !_saveAndLoadData->data || !_dungeons)
        return;
    // A reference to the save root's own pointer, so a record created below lands in the save data
    // itself.
    auto& record = _saveAndLoadData->data->adventures;
    if (!record)
        record = std::make_shared<Data::AdventuresStoredData>();
    record->isBtnOpenDungeonClicked = _dungeons->isBtnOpenDungeonClicked;
    record->isFirstTutorialPassed = _dungeons->isFirstTutorialPassed;
    record->isFirstTutorialEnd = _dungeons->isFirstTutorialEnd;
    record->isTutorialStarted = _dungeons->isTutorialStarted;
    // A copy: the live record goes on changing (and is replaced at a finish) after the save was taken.
    record->dungeon = std::make_shared<Data::DungeonData>(*_dungeons->dungeonData);
}

void DungeonsSaveAndLoadDataLogic::LoadData(bool isComplete) {
    if (!isComplete || !_saveAndLoadData || !_saveAndLoadData->data || !_dungeons)
        return;
    const auto& record = _saveAndLoadData->data->adventures;
    // A save without the record resets only the dungeon data; the four flags stay as the facade
    // has them.
    if (!record) {
        _dungeons->dungeonData = std::make_shared<Data::DungeonData>();
        return;
    }
    _dungeons->isBtnOpenDungeonClicked = record->isBtnOpenDungeonClicked;
    _dungeons->isFirstTutorialPassed = record->isFirstTutorialPassed;
    _dungeons->isFirstTutorialEnd = record->isFirstTutorialEnd;
    _dungeons->isTutorialStarted = record->isTutorialStarted;
    _dungeons->dungeonData =
        record->dungeon ? std::make_shared<Data::DungeonData>(*record->dungeon) : std::make_shared<Data::DungeonData>();
}

} // namespace Dungeons
